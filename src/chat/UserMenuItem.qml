// One item of the per-user menu. It is left out while it has no text.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pavilo.Skin

T.Button {
    id: item

    property color color: Theme.text

    Layout.fillWidth: true
    implicitHeight: 108
    horizontalPadding: Theme.spaceSmall
    hoverEnabled: true
    visible: text !== ""

    background: Rectangle {
        radius: Theme.radiusSmall
        color: item.down ? Theme.pressed : item.hovered ? Theme.background : "transparent"
    }

    contentItem: RowLayout {
        spacing: Theme.spaceSmall

        Icon {
            name: item.icon.name
            color: item.color
            size: 54
        }

        PlainLabel {
            Layout.fillWidth: true
            text: item.text
            color: item.color
        }
    }
}
