// Asks for the id of the user to put out of the room.
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin
import Pavilo.Shell
import Pavilo.Chat

PopupCard {
    id: card

    required property MemberKickOutPopUp popup

    // Sized for a turned screen, whichever way the phone is held.
    implicitWidth: 0.5 * Math.max(screenSize.width, screenSize.height)
    minimumHeight: 0.5 * Math.min(screenSize.width, screenSize.height)
    title: "강제 퇴장"
    buttons: [
        PrimaryButton {
            objectName: "kickButton"
            text: "강퇴"
            onClicked: card.popup.kick(inputNum.text)
        },
        AlertRightButtonSkin {
            objectName: "cancelButton"
            text: "취소"
            onClicked: card.popup.close(false)
        }
    ]

    BoxLineTextInput {
        id: inputNum

        objectName: "inputNum"
        Layout.fillWidth: true
        focus: true
        prompt: "내보낼 아이디"
        softKeyboardType: "email"
    }
}
