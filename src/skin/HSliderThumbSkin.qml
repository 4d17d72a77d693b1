// The knob of the slider.
import QtQuick

Rectangle {
    implicitWidth: 72
    implicitHeight: 72
    radius: width / 2
    color: Theme.surface
    border.color: Theme.outline
    border.width: Theme.hairline
    border.pixelAligned: false

    Rectangle {
        z: -1
        x: -3
        y: 1
        width: parent.width + 6
        height: width
        radius: width / 2
        color: "#14000000"
    }
}
