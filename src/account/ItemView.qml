// The user's items. A tap on one leads to its store.
pragma ComponentBehavior: Bound
import QtQuick
import Pavilo.Skin
import Pavilo.Account

Rectangle {
    id: view

    required property ItemPage page

    color: Theme.background

    SubPageBar {
        id: titleBar

        title: "내 아이템"
        onNavigationClicked: view.page.backClickHandler()
        onHomeClicked: view.page.homeClickHandler()
    }

    ScrollList {
        anchors.fill: parent
        anchors.topMargin: titleBar.height
        model: view.page.rows

        delegate: ItemList {
            width: view.width
            selected: index === view.page.selectedIndex
            onClicked: view.page.choose(index)
        }
    }
}
