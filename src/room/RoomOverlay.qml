// What lies over the video between the top bar and the chat: marks, badges, tools, hearts, ticker and viewer list.
import QtQuick
import Pavilo.Skin
import Pavilo.Chat
import Pavilo.Room

Item {
    id: overlay

    required property BroadcastingViewPage page
    required property Item menuParent
    // Keeps the marks on the picture when there are black bars beside it.
    property real sideInset: 0
    readonly property real topAreaSubHeight: 114
    readonly property bool split: page.layout.split
    readonly property bool controlsShown: page.layout.topbar_on && page.play_on

    RoomLogo {
        id: logo

        objectName: "logoImg"
        x: overlay.sideInset + 30
        y: 30
        visible: overlay.page.play_on && !overlay.page.layout.keyboardUp
        selvo: overlay.page.selvo
    }

    Picture {
        id: adultMark

        objectName: "imgAdult"
        anchors.right: parent.right
        anchors.rightMargin: overlay.sideInset + 10
        y: 30
        width: 96
        height: 60
        visible: overlay.page.header.adult_on
        source: visible ? "qrc:/assets/catalogue/thumb_icon_adult.svg" : ""
    }

    BadgeStrip {
        objectName: "badgeStrip"
        x: logo.x
        y: overlay.split ? parent.height - ticker.reserved - height - 33 : overlay.topAreaSubHeight
        visible: overlay.controlsShown && badges.bj_ranker_on && !userList.visible
        badges: overlay.page.badges
    }

    RoomTools {
        anchors.right: !overlay.split && adultMark.visible ? adultMark.left : parent.right
        anchors.rightMargin: !overlay.split && adultMark.visible ? Theme.spaceTiny : overlay.sideInset + 30
        y: overlay.split ? parent.height - ticker.reserved - height - 24 : 15
        visible: overlay.controlsShown && !(overlay.split && userList.visible)
        page: overlay.page
    }

    HeartLayerView {
        objectName: "heartGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: overlay.split ? (parent.height - height) / 2 - 30 : parent.height - ticker.reserved - height - 12
        hearts: overlay.page.hearts
    }

    ScrollingListView {
        id: ticker

        readonly property real reserved: visible ? height : 0

        objectName: "rankingScrolling"
        anchors.bottom: parent.bottom
        width: parent.width
        list: overlay.page.rankingScrolling
    }

    ViewerListView {
        id: userList

        objectName: "chatUserListGroup"
        y: overlay.topAreaSubHeight
        width: overlay.page.orientation.turned ? parent.width / 2 : parent.width
        height: parent.height - y - ticker.reserved
        visible: overlay.page.layout.user_list_on
        chat: overlay.page.chatComponent
        menuParent: overlay.menuParent
        onPressedChanged: {
            if (pressed)
                overlay.page.userPopup.mouseOut();
        }
    }
}
