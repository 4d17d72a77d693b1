// The chat's lines. It follows the newest, except while the user holds it.
pragma ComponentBehavior: Bound
import QtQuick
import Pavilo.Skin
import Pavilo.Chat

ChatListSkin {
    id: list

    required property ChattingComponent chat
    required property Item menuParent
    property real sideMargin: Theme.space
    readonly property bool held: finger.active || dragging

    function follow() {
        if (!held)
            positionViewAtEnd();
    }

    function followSoon() {
        Qt.callLater(follow); // qmllint disable use-proper-function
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
        opacity: list.chat?.softkeyOn ? (y + height - list.contentY) / list.height + 0.1 : 1

        TapHandler {
            id: tap

            enabled: row.fromUser
            onTapped: list.chat.lineClick(row.index, row.mapToItem(list.menuParent, tap.point.position.x, row.height))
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
