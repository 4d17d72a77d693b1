// Darkens the video towards an edge of the screen, so that white text can be read on any picture.
import QtQuick

Rectangle {
    id: shade

    property bool atBottom: false

    gradient: Gradient {
        GradientStop {
            position: 0
            color: shade.atBottom ? "transparent" : "#A6000000"
        }

        GradientStop {
            position: 1
            color: shade.atBottom ? "#A6000000" : "transparent"
        }
    }
}
