// The side menu: who is logged in, and the way to every other screen.
pragma ComponentBehavior: Bound
import QtQuick
import Pavilo.Skin
import Pavilo.Lists

Rectangle {
    id: view

    required property MainNaviPage page

    color: Theme.background

    TitleBar {
        id: titleBar

        width: parent.width
        title: "메뉴"
        navigationIcon: "close"
        onNavigationClicked: view.page.backClickHandler()
    }

    ScrollerSkin {
        anchors.fill: parent
        anchors.topMargin: titleBar.height
        contentHeight: entries.y + entries.height

        UserCard {
            id: userCard

            width: view.width
            user: view.page.user
        }

        Column {
            id: entries

            y: userCard.height + Theme.spaceSmall

            Repeater {
                model: view.page.entries

                NaviList {
                    width: view.width
                    onClicked: view.page.listClickHandler(link)
                }
            }
        }
    }
}
