// The room's chat tab.
import QtQuick

RoomSegment {
    icon.name: "chat"
    borderEdge: Qt.RightEdge
}
