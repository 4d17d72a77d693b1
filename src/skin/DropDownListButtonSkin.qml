// The face of a closed drop-down list: a box with an arrow.
import QtQuick

Rectangle {
    id: face

    property bool down: false
    property bool open: false

    implicitWidth: 21
    implicitHeight: 21
    color: down ? Theme.background : Theme.surface
    border.color: open ? Theme.brand : Theme.outline
    border.width: (open ? 1.5 : 1) * Theme.hairline
    border.pixelAligned: false

    Icon {
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceSmall
        anchors.verticalCenter: parent.verticalCenter
        name: face.open ? "chevron_up" : "chevron_down"
        size: 60
        color: Theme.textSecondary
    }
}
