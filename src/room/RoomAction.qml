// One button of the room's bottom bar: a glyph above a caption or a count.
import QtQuick
import QtQuick.Templates as T
import Pavilo.Skin

T.Button {
    id: control

    implicitWidth: 132
    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        visible: control.down || (control.enabled && control.hovered)
        radius: Theme.radius
        color: control.down ? "#38FFFFFF" : "#1AFFFFFF"
    }

    contentItem: Item {
        Icon {
            id: glyph

            x: (parent.width - width) / 2
            y: (parent.height - height - caption.height) / 2
            size: 60
            name: control.icon.name
            color: Theme.textOnDark
        }

        PlainLabel {
            id: caption

            anchors.top: glyph.bottom
            width: parent.width
            height: 40
            text: control.text
            color: "#E0FFFFFF"
            font.pixelSize: 27
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }
}
