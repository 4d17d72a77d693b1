// The tab bar under an upright viewer's video, and the ground for its contents. The chat panel, which also shows
// without the tabs, is laid over it by the room.
import QtQuick
import Pavilo.Skin
import Pavilo.Room

Item {
    id: tabs

    required property BroadcastingViewPage page
    readonly property real barHeight: middleButtonBar.visible ? middleButtonBar.height : 0

    ButtonbarBroadcastingSkin {
        id: middleButtonBar

        objectName: "middleButtonBar"
        width: parent.width
        height: 114
        visible: !tabs.page.layout.keyboardUp
        color: "transparent"
        model: ["채팅", "라이브", "즐겨찾기"]
        currentIndex: tabs.page.layout.tab
        onActivated: index => tabs.page.layout.selectTab(index)
    }

    Rectangle {
        objectName: "tabContents"
        y: tabs.barHeight
        width: parent.width
        height: parent.height - y
        visible: tabs.page.layout.tab !== RoomLayout.ChatTab || tabs.page.layout.keyboardUp
        color: Theme.darkSurface

        LiveCastListView {
            anchors.fill: parent
            visible: tabs.page.layout.tab === RoomLayout.LiveListTab
            list: tabs.page.lists.liveListComponent
        }

        FavorCastListView {
            anchors.fill: parent
            visible: tabs.page.layout.tab === RoomLayout.FavorListTab
            list: tabs.page.lists.favorListComponent
        }
    }
}
