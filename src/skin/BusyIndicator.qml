// Shows that something is on its way: a turning arc, or the bouncing dots of the "selvo" edition (`selvo`).
// It animates only while it is visible.
pragma ComponentBehavior: Bound
import QtQuick

Item {
    id: indicator

    property bool selvo: false
    property color color: Theme.brand
    property real size: 120
    readonly property bool animating: turn.running
    property real _phase: 0

    implicitWidth: size
    implicitHeight: size

    NumberAnimation {
        id: turn

        target: indicator
        property: "_phase"
        running: indicator.visible
        from: 0
        to: 1
        duration: 900
        loops: Animation.Infinite
    }

    Icon {
        anchors.centerIn: parent
        visible: !indicator.selvo
        name: "spinner"
        size: indicator.size
        color: indicator.color
        rotation: 360 * indicator._phase
    }

    Repeater {
        model: indicator.selvo ? 3 : 0

        Rectangle {
            required property int index
            readonly property real lift: Math.max(0, Math.sin(2 * Math.PI * (indicator._phase - index / 6)))

            x: (indicator.width - width) / 2 + (index - 1) * 1.5 * width
            y: (indicator.height - height) / 2 - lift * height
            width: indicator.size / 4
            height: width
            radius: width / 2
            color: indicator.color
        }
    }
}
