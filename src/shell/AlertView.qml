// The message box.
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin
import Pavilo.Shell

PopupCard {
    id: card

    required property AlertPopup popup

    implicitWidth: popup.confirmable ? Theme.dialogWidth : 720
    topPadding: popup.confirmable ? 84 : padding + Theme.spaceSmall
    buttons: [
        PrimaryButton {
            objectName: "confirmButton"
            visible: card.popup.confirmable
            text: card.popup.confirm_txt
            onClicked: card.popup.close(true)
            // A double tap on the button that opened the box may end here, before the question has been read.
            // With this handler, that second tap is no click.
            onDoubleClicked: {}
        },
        AlertRightButtonSkin {
            objectName: "cancelButton"
            visible: card.popup.cancellable
            text: "취소"
            onClicked: card.popup.close(false)
        }
    ]

    BusyIndicator {
        Layout.alignment: Qt.AlignHCenter
        visible: !card.popup.confirmable
        size: 96
    }

    DialogText {
        objectName: "msgTxt"
        Layout.bottomMargin: Theme.spaceTiny
        text: card.popup.msg
        maximumLineCount: card.turned ? 7 : 16
        elide: Text.ElideRight

        EnterConfirms {
            onConfirmed: card.popup.close(true)
        }
    }

    DialogText {
        visible: text !== ""
        text: card.popup.sub_msg
        color: Theme.textSecondary
        font.pixelSize: Theme.fontCaption
        maximumLineCount: 3
        elide: Text.ElideRight
    }
}
