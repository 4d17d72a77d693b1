// Darkens the video towards an edge of the screen, so that what is written there can be read on any picture.
import QtQuick

Rectangle {
    id: shade

    property bool atBottom: false
    // How far it reaches beyond the bar that it lies under.
    readonly property real fade: 90

    gradient: Gradient {
        GradientStop {
            position: shade.atBottom ? 0 : 1
            color: "transparent"
        }

        GradientStop {
            readonly property real share: Math.min(1, shade.fade / Math.max(1, shade.height))

            position: shade.atBottom ? share : 1 - share
            color: "#40000000"
        }

        GradientStop {
            position: shade.atBottom ? 1 : 0
            color: "#A6000000"
        }
    }
}
