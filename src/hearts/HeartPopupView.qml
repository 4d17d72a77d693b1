// Sends hearts to the broadcaster: one amount, typed or picked from the stickers, or a range.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin
import Pavilo.Shell
import Pavilo.Hearts

PopupCard {
    id: card

    required property HeartPopup popup
    readonly property bool single: buttonbarDiv.currentIndex === 0

    implicitWidth: screenSize.width * (turned ? 0.5 : 0.8)
    title: "하트 후원"
    closable: true
    onCloseClicked: popup.close(false)
    buttons: [
        PrimaryButton {
            objectName: "sendButton"
            text: "후원하기"
            enabled: !card.popup.lock_on
            onClicked: {
                if (card.single)
                    card.popup.sendSingle(txtSendHeart.text);
                else
                    card.popup.sendRange(txtStartHeart.text, txtEndHeart.text, listIntervalHeart.currentIndex);
            }
        },
        AlertRightButtonSkin {
            objectName: "chargeButton"
            text: "충전하기"
            onClicked: card.popup.charge()
        }
    ]

    PopupButtonbarSkin {
        id: buttonbarDiv

        objectName: "buttonbarDiv"
        Layout.fillWidth: true
        implicitHeight: Theme.controlHeightSmall
        model: ["일반 후원", "연속 후원"]
        onActivated: index => currentIndex = index
    }

    StackLayout {
        Layout.preferredHeight: 348
        currentIndex: buttonbarDiv.currentIndex

        ColumnLayout {
            spacing: Theme.spaceSmall

            HeartListSkin {
                objectName: "listThumb"
                Layout.fillWidth: true
                Layout.fillHeight: true
                orientation: ListView.Horizontal
                spacing: Theme.spaceTiny
                model: card.popup.stickers
                delegate: HeartListRenderer {
                    objectName: `sticker${num}`
                    height: ListView.view.height
                    selected: num === txtSendHeart.text
                    onClicked: txtSendHeart.text = num
                }
            }

            AmountInput {
                id: txtSendHeart

                objectName: "txtSendHeart"
                prompt: "후원할 하트"
            }
        }

        ColumnLayout {
            spacing: Theme.spaceSmall

            RowLayout {
                spacing: Theme.spaceTiny

                AmountInput {
                    id: txtStartHeart

                    objectName: "txtStartHeart"
                    prompt: "시작"
                }

                PlainLabel {
                    text: "~"
                    color: Theme.textSecondary
                }

                AmountInput {
                    id: txtEndHeart

                    objectName: "txtEndHeart"
                    prompt: "끝"
                }
            }

            DropDownListSkin {
                id: listIntervalHeart

                objectName: "listIntervalHeart"
                Layout.fillWidth: true
                implicitHeight: 120
                model: card.popup.intervals
                onActivated: index => currentIndex = index
            }

            PlainLabel {
                objectName: "txtSendTotalHeart"
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: card.popup.totalLabel(txtStartHeart.text, txtEndHeart.text)
                color: Theme.brand
                font.bold: true
                horizontalAlignment: Text.AlignRight
            }
        }
    }

    HeartBalance {
        hearts: card.popup.heartsHeld
    }
}
