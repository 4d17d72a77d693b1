// The chat's lines. It follows the newest, except while the user holds it.
pragma ComponentBehavior: Bound
import QtQuick
import Pavilo.Skin
import Pavilo.Chat

ChatListSkin {
    id: list

    required property ChattingComponent chat
    required property Item menuParent
    property bool overVideo: false
    property real sideMargin: overVideo ? Theme.spaceLarge : Theme.space
    readonly property bool held: finger.active || dragging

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
    onModelChanged: followSoon()
    onWidthChanged: followSoon()
    onHeightChanged: followSoon()

    delegate: ChannelChatListRenderer {
        id: row

        required property int index

        width: list.width
        sideMargin: list.sideMargin
        overVideo: list.overVideo
        opacity: list.chat?.softkeyOn ? (y + height - list.contentY) / list.height + 0.1 : 1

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
