// The row in which a chat line is typed. It closes when it loses the keyboard.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Pavilo.Skin
import Pavilo.Chat

Item {
    id: input

    required property ChattingComponent chat

    function send() {
        InputMethod.commit();
        field.forceActiveFocus();
        if (chat.addMessage(field.text))
            field.clear();
    }

    implicitHeight: 132
    onVisibleChanged: {
        if (!visible)
            field.focus = false;
    }

    T.TextField {
        id: field

        objectName: "chatInput"
        anchors.fill: parent
        anchors.margins: 18
        anchors.leftMargin: Theme.spaceSmall
        anchors.rightMargin: Theme.spaceSmall + (sendButton.visible ? sendButton.width + 18 : 0)
        leftPadding: Theme.space
        rightPadding: Theme.space
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.textOnDark
        selectionColor: Qt.alpha(Theme.brand, 0.5)
        selectByMouse: true
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        EnterKey.type: Qt.EnterKeySend
        Keys.onReturnPressed: input.send()
        Keys.onEnterPressed: input.send()
        Keys.onEscapePressed: input.chat.offChatHandler()
        Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
        // Not the active focus, which also goes when another window is used.
        onFocusChanged: {
            if (!focus)
                input.chat?.offChatHandler();
        }

        cursorDelegate: TextCursor {
            visible: field.cursorVisible
        }

        background: Rectangle {
            radius: height / 2
            color: Theme.darkRaised
        }

        PlainLabel {
            x: field.leftPadding + 6
            height: field.height
            visible: field.length === 0 && field.preeditText === ""
            text: "메시지를 입력하세요"
            color: Theme.textHint
        }
    }

    IconButton {
        id: sendButton

        objectName: "chatSend"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceSmall
        anchors.verticalCenter: parent.verticalCenter
        visible: input.chat?.sendButtonOn ?? false
        size: Theme.controlHeightSmall
        text: "전송"
        icon.name: "send"
        color: Theme.textOnBrand
        fillColor: Theme.brand
        focusPolicy: Qt.NoFocus
        onClicked: input.send()
    }

    Connections {
        function onInputFocusRequested() {
            field.forceActiveFocus();
        }

        function onDetached() {
            field.clear();
        }

        target: input.chat
    }
}
