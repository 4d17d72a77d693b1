// A row that leads somewhere: an icon (`icon.name`), a caption (`text`) and an arrow.
import QtQuick
import QtQuick.Templates as T

T.AbstractButton {
    id: row

    // Draws it in the brand colour.
    property bool lit: false
    property color fillColor: hovered || visualFocus ? Theme.background : Theme.surface

    implicitHeight: Theme.controlHeight
    leftPadding: Theme.pageMargin + 60 + Theme.space
    rightPadding: Theme.pageMargin + Theme.iconSmall
    focusPolicy: Qt.TabFocus
    hoverEnabled: true

    contentItem: PlainLabel {
        text: row.text
        color: row.lit ? Theme.brand : Theme.text
        elide: Text.ElideRight
    }

    background: Rectangle {
        color: row.fillColor

        Icon {
            x: Theme.pageMargin
            anchors.verticalCenter: parent.verticalCenter
            name: row.icon.name
            size: 60
            color: row.lit ? Theme.brand : Theme.textSecondary
        }

        Icon {
            x: parent.width - row.rightPadding
            anchors.verticalCenter: parent.verticalCenter
            name: "forward"
            size: Theme.iconSmall
            color: row.lit ? Theme.brand : Theme.textHint
        }
    }
}
