// The room. A landscape broadcast on an upright phone stands above the tabs (`split`); every other fills the screen,
// with the bars and the chat lying over it.
import QtQuick
import Pavilo.Skin
import Pavilo.Shell
import Pavilo.Chat
import Pavilo.Room

GroundedView {
    id: view

    required property BroadcastingViewPage page
    readonly property RoomLayout layout: page.layout
    readonly property ChattingComponent chat: page.chatComponent
    readonly property bool split: layout.split
    readonly property bool chatCollapsed: !split && !chat.chat_view_on
    // Where the chat and the tab contents end. The open chat input takes the bottom area's place.
    readonly property real floor: height - (bottomArea.visible ? bottomArea.height : layout.keyboardHeight)
    // The folded chat has the screen's edge for its floor, and keeps clear of it.
    readonly property real foldedFloor: floor - (chatCollapsed ? Theme.spaceSmall : 0)

    ground: split ? Theme.darkSurface : "black"

    RoomPicture {
        id: middleArea

        objectName: "middleArea"
        y: view.split && topArea.visible ? topArea.height : 0
        width: view.width
        height: view.split ? Math.round(videoHeight * videoScale) : view.height
        videoScale: view.split ? Math.min(1, view.height / 2 / Math.max(1, videoHeight)) : 1
        topInset: overlay.y - y + overlay.topAreaSubHeight
        page: view.page

        MouseArea {
            objectName: "background"
            anchors.fill: parent
            onClicked: view.chat.chat_input_on ? view.chat.offChatHandler() : view.layout.clickBackgroundHandler()
        }
    }

    RoomTabs {
        id: tabGroup

        y: middleArea.y + middleArea.height
        width: view.width
        height: (bottomArea.visible ? bottomArea.y : view.height) - y
        visible: view.split
        page: view.page
    }

    RoomTopArea {
        id: topArea

        objectName: "topArea"
        width: view.width
        visible: view.layout.topbar_on
        page: view.page
    }

    RoomBottomArea {
        id: bottomArea

        objectName: "bottomArea"
        anchors.bottom: parent.bottom
        width: view.width
        visible: !view.page.start_btn_on && !view.chatCollapsed && !view.chat.chat_input_on
        page: view.page
    }

    ChattingView {
        id: chatComponent

        objectName: "chatComponent"
        y: {
            if (view.layout.keyboardUp)
                return 0;
            if (view.split)
                return tabGroup.y + tabGroup.barHeight;
            return view.chatCollapsed ? view.foldedFloor - 64 : view.height / 2;
        }
        width: view.width
        height: view.foldedFloor - y
        visible: !view.page.start_btn_on && view.layout.tab === RoomLayout.ChatTab
        chat: view.chat
        menuParent: view
        overVideo: !view.split || view.layout.keyboardUp
        color: "transparent"
        onPressedChanged: {
            if (pressed)
                view.page.userPopup.mouseOut();
            // Without a soft keyboard to dismiss, a press on the lines is the way out of the input.
            if (pressed && !view.layout.keyboardUp)
                view.chat.offChatHandler();
        }
    }

    RoomOverlay {
        id: overlay

        y: view.split ? middleArea.y : topArea.height
        width: view.width
        height: view.split ? middleArea.height : Math.max(chatComponent.y, view.height / 2) - y
        sideInset: middleArea.sideInset
        page: view.page
        menuParent: view
    }

    SponRankingView {
        anchors.right: parent.right
        y: view.page.orientation.turned ? overlay.y : view.split ? tabGroup.y : view.height / 3
        width: view.page.orientation.turned ? view.width / 2 : view.width
        height: view.floor - y
        ranking: view.page.sponRankingPopup
    }

    ChattingUserMenu {
        menu: view.page.userPopup
    }

    PrimaryButton {
        objectName: "startButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: view.page.orientation.turned ? 144 : 240
        width: 600
        height: 144
        radius: height / 2
        visible: view.page.start_btn_on
        icon.name: "live"
        text: "방송 시작"
        font.pixelSize: Theme.fontSubtitle
        onClicked: view.page.broadcastingStartAlert()
    }
}
