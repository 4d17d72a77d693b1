// A round button that shows one glyph: IconButton { icon.name: "back"; color: Theme.textOnBrand }
// `text` is for screen readers. Over video, set `overVideo` for a white glyph on a translucent plate.
import QtQuick
import QtQuick.Templates as T

T.Button {
    id: control

    property bool overVideo: false
    property color color: overVideo ? Theme.textOnDark : Theme.text
    property color fillColor: overVideo ? Theme.overVideo : "transparent"
    property real size: Theme.controlHeight
    property real iconSize: Math.round(size * 0.52)

    implicitWidth: size
    implicitHeight: size
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Rectangle {
        radius: Math.min(width, height) / 2
        color: control.fillColor

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: control.color
            opacity: control.down ? 0.22 : control.enabled && control.hovered ? 0.1 : 0
        }
    }

    contentItem: Icon {
        name: control.icon.name
        color: control.color
        size: control.iconSize
    }
}
