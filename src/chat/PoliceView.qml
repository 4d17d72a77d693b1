// The report form: a category, a subject and a text.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin
import Pavilo.Shell
import Pavilo.Chat

PopupCard {
    id: card

    required property PolicePopup popup
    property int category: -1

    implicitWidth: screenSize.width * (turned ? 0.5 : 0.9)
    title: "신고하기"
    buttons: [
        PrimaryButton {
            objectName: "sendButton"
            text: "신고"
            onClicked: {
                // A Hangul syllable that is still being composed belongs to the text.
                InputMethod.commit();
                card.popup.send(subject.text, contents.text, card.category);
            }
        },
        AlertRightButtonSkin {
            objectName: "cancelButton"
            text: "취소"
            onClicked: card.popup.close(false)
        }
    ]

    GridLayout {
        columns: 2
        rowSpacing: 0

        Repeater {
            model: card.popup.categories

            RadioChoice {
                required property int index
                required property string modelData

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: modelData
                onClicked: card.category = index
            }
        }
    }

    BoxLineTextInput {
        id: subject

        objectName: "subject"
        Layout.fillWidth: true
        implicitHeight: 108
        prompt: "제목"
    }

    BoxTextArea {
        id: contents

        objectName: "contents"
        Layout.fillWidth: true
        Layout.preferredHeight: card.turned ? 216 : 360
        prompt: "신고 내용"
    }
}
