// The segment look of the room's tab bar: a fixed icon on a gradient that darkens when it is lit.
import QtQuick

Segment {
    id: segment

    readonly property color inkColor: selected ? Theme.textOnDark : Theme.textOnDarkSecondary
    // The side that faces the middle of the bar: Qt.LeftEdge, Qt.RightEdge or 0.
    property int borderEdge: 0

    background: Rectangle {
        gradient: Gradient {
            GradientStop {
                position: 0
                color: segment.lit ? "#202124" : "#36383D"
            }

            GradientStop {
                position: 1
                color: segment.lit ? "#242528" : "#313338"
            }
        }

        Rectangle {
            x: segment.borderEdge === Qt.RightEdge ? parent.width - width : 0
            width: Theme.hairline
            height: parent.height
            visible: segment.borderEdge !== 0
            color: "#26000000"
        }
    }

    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: Theme.spaceTiny

            Icon {
                name: segment.icon.name
                size: 60
                color: segment.inkColor
            }

            PlainLabel {
                height: 60
                visible: text !== ""
                text: segment.text
                font.pixelSize: Theme.fontCaption
                color: segment.inkColor
            }
        }
    }
}
