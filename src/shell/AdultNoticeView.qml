// The notice before an adult broadcast. Its wording is in the picture.
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin
import Pavilo.Shell

PopupCard {
    id: card

    required property Popup popup

    implicitWidth: 0.9 * screenSize.width
    minimumHeight: 0.27 * screenSize.height
    padding: Theme.space
    topPadding: padding
    buttons: [
        PrimaryButton {
            objectName: "confirmButton"
            text: "입장하기"
            onClicked: card.popup.close(true)
        },
        AlertRightButtonSkin {
            objectName: "cancelButton"
            text: "취소"
            onClicked: card.popup.close(false)
        }
    ]

    Picture {
        Layout.fillWidth: true
        Layout.preferredHeight: 246
        source: "qrc:/assets/pictures/adult_img.svg"
        asynchronous: false
    }
}
