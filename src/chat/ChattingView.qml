// The chat panel: the lines, the input row and the chat-mode toggle. The room gives it its size.
import QtQuick
import Pavilo.Skin
import Pavilo.Chat

ChattingSkinForMobile {
    id: panel

    required property ChattingComponent chat
    // The item in whose coordinates `userPopupOpen` reports a tap.
    property Item menuParent: panel
    property bool overVideo: false
    // A finger is on the lines.
    readonly property bool pressed: lines.pressed
    readonly property bool _collapsed: height < 2 * toggle.height

    color: overVideo ? "transparent" : Theme.darkSurface

    ChatLineList {
        id: lines

        objectName: "chatList"
        anchors.fill: parent
        anchors.topMargin: panel._collapsed ? 0 : Theme.spaceTiny
        anchors.rightMargin: toggle.visible ? toggle.width + Theme.spaceTiny : 0
        anchors.bottomMargin: input.visible ? input.height : panel._collapsed ? 0 : 15
        chat: panel.chat
        menuParent: panel.menuParent
        overVideo: panel.overVideo
        compact: panel._collapsed
    }

    IconButton {
        id: toggle

        objectName: "btnChatMode"
        anchors.right: parent.right
        anchors.rightMargin: 30
        width: 102
        size: 64
        iconSize: 54
        overVideo: true
        visible: panel.chat?.btn_chatmode_on ?? false
        text: panel.chat?.chat_view_on ? "채팅 접기" : "채팅 펼치기"
        icon.name: panel.chat?.chat_view_on ? "chevron_down" : "chevron_up"
        focusPolicy: Qt.NoFocus
        onClicked: panel.chat.toggleChatMode()
    }

    ChatInput {
        id: input

        anchors.bottom: parent.bottom
        width: parent.width
        visible: panel.chat?.chat_input_on ?? false
        chat: panel.chat
    }
}
