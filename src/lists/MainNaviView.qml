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
                model: ListModel {
                    ListElement { link: "live"; image: "live"; title: "라이브" }
                    ListElement { link: "ranking"; image: "trophy"; title: "BJ 랭킹" }
                    ListElement { link: "favor"; image: "star"; title: "즐겨찾기" }
                    ListElement { link: "broSet"; image: "video"; title: "방송하기" }
                    ListElement { link: "item"; image: "store"; title: "아이템 구매" }
                    ListElement { link: "mobile"; image: "user"; title: "마이페이지" }
                    ListElement { link: "app"; image: "settings"; title: "설정" }
                }

                NaviList {
                    width: view.width
                    onClicked: view.page.listClickHandler(link)
                }
            }
        }
    }
}
