// The room's favourites tab.
import QtQuick

RoomSegment {
    icon.name: "star"
    borderEdge: Qt.LeftEdge
}
