// The dark, translucent button along the bottom of the room.
import QtQuick

BasicButton {
    property color restingLabelColor: "#FFFFFF"

    fillColor: down ? "#E6FFFFFF" : Theme.overVideo
    strokeColor: "#4DFFFFFF"
    labelColor: down ? "#000000" : up ? restingLabelColor : Theme.textOnDarkSecondary
}
