// The thumb of a scroll bar; a grey that shows on light and on dark lists.
import QtQuick

Rectangle {
    property bool lit: false

    implicitWidth: 8
    implicitHeight: 8
    radius: Math.min(width, height) / 2
    color: lit ? "#E6898989" : "#99898989"
}
