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
            id: confirmButton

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
        id: busy

        Layout.alignment: Qt.AlignHCenter
        visible: !card.popup.confirmable
        size: 96
    }

    // However long the message, the box stays on the screen and the message scrolls inside it.
    ScrollerSkin {
        id: messages

        readonly property real room: card.screenSize.height - 2 * Theme.spaceLarge - card.topPadding
                                     - card.bottomPadding - (card.popup.confirmable ? Theme.spaceLarge + confirmButton.implicitHeight : busy.height + card.spacing)

        objectName: "messages"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, Math.max(room, 120))
        contentWidth: width
        contentHeight: texts.implicitHeight
        interactive: contentHeight > height

        ColumnLayout {
            id: texts

            width: messages.width
            spacing: card.spacing

            DialogText {
                objectName: "msgTxt"
                Layout.bottomMargin: Theme.spaceTiny
                text: card.popup.msg

                EnterConfirms {
                    onConfirmed: card.popup.close(true)
                }
            }

            DialogText {
                objectName: "subMsgTxt"
                visible: text !== ""
                text: card.popup.sub_msg
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
            }
        }
    }
}
