// The room. A landscape broadcast on an upright phone stands above the tabs (`split`); every other fills the screen,
// with the bars and the chat lying over it: over the picture, not over the black beside a picture that is narrower.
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
    // The black bar beside a picture narrower than the screen: a translucent plate that reached over it would look
    // cut off at the picture's edge.
    readonly property real sideInset: split ? 0 : middleArea.sideInset
    readonly property real overWidth: width - 2 * sideInset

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
        x: view.sideInset
        width: view.overWidth
        visible: view.layout.topbar_on
        page: view.page
    }

    RoomBottomArea {
        id: bottomArea

        objectName: "bottomArea"
        anchors.bottom: parent.bottom
        x: view.sideInset
        width: view.overWidth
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
        x: view.sideInset
        width: view.overWidth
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

        x: view.sideInset
        y: view.split ? middleArea.y : topArea.height
        width: view.overWidth
        height: view.split ? middleArea.height : Math.max(chatComponent.y, view.height / 2) - y
        sideInset: middleArea.sideInset - view.sideInset
        page: view.page
        menuParent: view
    }

    SponRankingView {
        anchors.right: parent.right
        anchors.rightMargin: view.sideInset
        y: view.page.orientation.turned ? overlay.y : view.split ? tabGroup.y : view.height / 3
        width: view.page.orientation.turned ? view.overWidth / 2 : view.overWidth
        height: view.floor - y
        ranking: view.page.sponRankingPanel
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
