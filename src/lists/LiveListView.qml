// The live tab.
pragma ComponentBehavior: Bound
import QtQuick
import Pavilo.Skin
import Pavilo.Lists

Rectangle {
    id: view

    required property LiveListPage page

    color: Theme.surface

    TitleBar {
        id: titleBar

        width: parent.width
        logo: "qrc:/assets/brand/logo_white.svg"
        navigationIcon: "menu"
        onNavigationClicked: view.page.openMenu()

        TitleBarButton {
            objectName: "searchButton"
            text: "검색"
            icon.name: "search"
            onClicked: view.page.list.init()
        }

        TitleBarButton {
            objectName: "refreshButton"
            text: "새로 고침"
            icon.name: "refresh"
            onClicked: view.page.list.init()
        }
    }

    FilterBar {
        id: sortFilter

        anchors.top: titleBar.bottom
        width: parent.width
        model: ["인기순", "최신순", "시청자순"]
        currentIndex: view.page.startingUp ? -1 : view.page.list.sort_num
        onActivated: index => view.page.list.orderByChangeHandler(index)
    }

    ListPane {
        anchors.top: sortFilter.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        model: view.page.list.rows
        busy: view.page.startingUp || view.page.list.busy
        loadingAnimation: view.page.loadingAnimation
        notResult: view.page.list.notResult
        empty.picture: "qrc:/assets/pictures/empty_live.svg"
        empty.text: "진행 중인 방송이 없습니다."
        empty.hint: "잠시 후 다시 확인해 주세요."

        delegate: LiveListRenderer {
            list: view.page.list
        }
    }
}
