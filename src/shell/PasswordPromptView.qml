// Asks for a room's password.
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin
import Pavilo.Shell

PopupCard {
    id: card

    required property MyPopupComponent popup

    implicitWidth: 0.8 * screenSize.width
    minimumHeight: 0.3 * screenSize.height
    title: popup.title
    buttons: [
        PrimaryButton {
            objectName: "confirmButton"
            text: "확인"
            onClicked: card.popup.close(true, inputNum.text)
        },
        AlertRightButtonSkin {
            objectName: "cancelButton"
            text: "취소"
            onClicked: card.popup.close(false)
        }
    ]

    DialogText {
        objectName: "message"
        text: card.popup.message
    }

    BoxLineTextInput {
        id: inputNum

        objectName: "inputNum"
        Layout.fillWidth: true
        focus: true
        prompt: "비밀번호"
        displayAsPassword: true
        maxChars: 32
        Keys.onReturnPressed: card.popup.close(true, text)
        Keys.onEnterPressed: card.popup.close(true, text)
    }
}
