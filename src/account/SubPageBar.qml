// The title bar of a page above a tab's first one, with the back and the home button.
import QtQuick
import Pavilo.Skin

TitleBar {
    id: bar

    signal homeClicked

    width: parent.width

    TitleBarButton {
        objectName: "homeButton"
        icon.name: "home"
        text: "홈"
        onClicked: bar.homeClicked()
    }
}
