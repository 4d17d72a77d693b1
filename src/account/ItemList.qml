// One paid item: its picture, what the user holds of it, what it is for, and whether it can be bought.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pavilo.Skin

T.AbstractButton {
    id: row

    required property var modelData
    required property int index
    property bool selected: false

    implicitHeight: 276
    horizontalPadding: Theme.pageMargin
    text: modelData.title
    focusPolicy: Qt.TabFocus
    hoverEnabled: true

    background: Rectangle {
        color: row.selected || row.hovered || row.visualFocus ? Theme.brandSoft : Theme.surface

        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }

    contentItem: RowLayout {
        spacing: 30

        Picture {
            Layout.preferredWidth: 168
            Layout.preferredHeight: 168
            asynchronous: false
            source: row.modelData.picture
        }

        ColumnLayout {
            spacing: Theme.spaceTiny

            PlainLabel {
                text: row.text
                font.pixelSize: Theme.fontSubtitle
                font.bold: true
            }

            PlainLabel {
                Layout.fillWidth: true
                text: row.modelData.status
                color: row.modelData.missing ? "#787878" : Theme.brand
                elide: Text.ElideRight
            }

            PlainLabel {
                Layout.fillWidth: true
                text: row.modelData.description
                color: Theme.textHint
                font.pixelSize: 33
                elide: Text.ElideRight
            }
        }

        Picture {
            Layout.preferredWidth: 168
            Layout.preferredHeight: 96
            asynchronous: false
            source: row.modelData.mark
        }
    }
}
