// A row of the settings: a label (`text`), a hint line and a switch. A tap anywhere on it flips the switch.
import QtQuick
import QtQuick.Templates as T
import Pavilo.Skin

T.AbstractButton {
    id: row

    property alias hint: hintLabel.text

    width: parent.width
    implicitHeight: 150
    horizontalPadding: Theme.pageMargin
    checkable: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.CheckBox

    background: Rectangle {
        color: row.visualFocus ? Theme.background : Theme.surface
    }

    contentItem: Item {
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            PlainLabel {
                text: row.text
            }

            PlainLabel {
                id: hintLabel

                color: Theme.textHint
                font.pixelSize: Theme.fontCaption
            }
        }

        MyToggleSwitchSkin {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            enabled: false
            checked: row.checked
        }
    }
}
