// Lies over a list and notices every press, without taking any from it.
import QtQuick

Item {
    readonly property alias active: finger.active

    anchors.fill: parent

    PointHandler {
        id: finger
    }
}
