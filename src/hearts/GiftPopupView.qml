// Gives hearts to a favourite broadcaster.
import QtQuick
import Pavilo.Skin
import Pavilo.Shell
import Pavilo.Hearts

PopupCard {
    id: card

    required property HeartPopUpMobile popup

    implicitWidth: 0.8 * Math.min(screenSize.width, screenSize.height)
    minimumHeight: 0.3 * Math.max(screenSize.width, screenSize.height)
    horizontalPadding: Theme.space
    title: "하트 선물"
    buttons: [
        PrimaryButton {
            objectName: "giveButton"
            text: "선물"
            enabled: !card.popup.lock_on
            onClicked: card.popup.give(inputNum.text)
        },
        AlertCenterButtonSkin {
            objectName: "chargeButton"
            text: "충전"
            onClicked: card.popup.charge()
        },
        AlertRightButtonSkin {
            objectName: "cancelButton"
            text: "닫기"
            onClicked: card.popup.close(false)
        }
    ]

    HeartBalance {
        hearts: card.popup.heartsHeld
    }

    AmountInput {
        id: inputNum

        objectName: "inputNum"
        prompt: "선물할 하트"
        focus: true
    }
}
