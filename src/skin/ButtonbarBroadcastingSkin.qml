// The room's tab bar: chat, live list, favourites. See SegmentedBar; a row's label may be empty.
import QtQuick

SegmentedBar {
    color: Theme.darkRaised
    firstButton: ButtonBarButtonBroadcastingSkinLeft {
    }
    middleButton: ButtonBarButtonBroadcastingSkinMiddle {
    }
    lastButton: ButtonBarButtonBroadcastingSkinRight {
    }
}
