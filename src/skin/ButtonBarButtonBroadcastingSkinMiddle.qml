// The room's live-list tab.
import QtQuick

RoomSegment {
    icon.name: "list"
}
