// Lets the user pick one row; a tap closes it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin
import Pavilo.Shell

PopupCard {
    id: card

    required property ListSelectPopUp popup

    implicitWidth: Math.min(screenSize.width - 80, 600)
    horizontalPadding: Theme.spaceSmall
    bottomPadding: Theme.spaceSmall
    topPadding: Theme.spaceLarge
    spacing: Theme.space
    buttons: AlertBottomButtonSkin {
        objectName: "cancelButton"
        text: "닫기"
        onClicked: card.popup.close(false)
    }

    DialogText {
        text: card.popup.title
        font.bold: true
    }

    ScrollList {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(count * Theme.controlHeight, card.screenSize.height - 480)
        model: card.popup.labels
        delegate: ListPopupRenderer {
            required property int index
            required property string modelData

            objectName: `choice${index}`
            width: ListView.view.width
            text: modelData
            onClicked: card.popup.choose(index)
        }
    }
}
