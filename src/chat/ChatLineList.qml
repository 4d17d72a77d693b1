// The chat's lines. It follows the newest, except while the user holds it, or has wheeled it back from its end.
pragma ComponentBehavior: Bound
import QtQuick
import Pavilo.Skin
import Pavilo.Chat

ChatListSkin {
    id: list

    required property ChattingComponent chat
    required property Item menuParent
    property bool overVideo: false
    property bool compact: false
    property real sideMargin: overVideo ? Theme.spaceLarge : Theme.space
    // Over video, the first few lines keep to the bottom, out of the picture's way.
    readonly property real _slack: overVideo ? Math.max(0, height - contentHeight) : 0
    // The wheel is the desktop's finger, but it lifts after each notch: so it holds the list until the user is
    // back at the end, or else a tap on an older line would land on whatever a new line has moved under it.
    property bool _wheeledBack: false
    readonly property bool pressed: finger.active || dragging
    readonly property bool held: pressed || _wheeledBack

    function follow() {
        // The view only estimates the height of rows that it has not made, and may land short of a tall one.
        for (let attempt = 0; attempt < 10 && !held && count > 0; ++attempt) {
            positionViewAtEnd();
            if (atYEnd && itemAtIndex(count - 1))
                break;
        }
    }

    function followSoon() {
        Qt.callLater(follow); // qmllint disable
    }

    // A hidden list lays nothing out.
    model: visible && chat ? chat.lines : null
    reuseItems: true
    cacheBuffer: 0
    currentIndex: -1
    onModelChanged: {
        _wheeledBack = false;
        followSoon();
    }
    onWheelScrolled: _wheeledBack = !atYEnd
    onAtYEndChanged: {
        if (atYEnd)
            _wheeledBack = false;
    }
    onOverVideoChanged: followSoon()
    onWidthChanged: followSoon()
    onHeightChanged: followSoon()

    delegate: ChannelChatListRenderer {
        id: row

        required property int index

        width: list.width
        sideMargin: list.sideMargin
        overVideo: list.overVideo
        compact: list.compact
        opacity: list.chat?.softkey_on ? (y + list._slack + height - list.contentY) / list.height + 0.1 : 1

        transform: Translate {
            y: list._slack
        }

        MouseArea {
            anchors.fill: parent
            enabled: row.fromUser
            onClicked: mouse => list.chat.lineClick(row.index, row.mapToItem(list.menuParent, mouse.x, row.height))
        }
    }

    PressWatcher {
        id: finger

        parent: list
    }

    Connections {
        function onAppended() {
            list.follow();
        }

        target: list.model ?? null
    }
}
