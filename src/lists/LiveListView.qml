// The live tab.
pragma ComponentBehavior: Bound
import QtQuick
import Pavilo.Skin
import Pavilo.Lists

ListPageFrame {
    id: view

    required property LiveListPage page

    titleBar.logo: "qrc:/assets/brand/logo_white.svg"
    titleBar.navigationIcon: "menu"
    bar.model: ["인기순", "최신순", "시청자순"]
    bar.currentIndex: page.startingUp ? -1 : page.list.sort_num
    pane.model: page.list.rows
    pane.busy: page.startingUp || page.list.busy
    pane.loadingAnimation: page.loadingAnimation
    pane.notResult: page.list.notResult
    pane.emptyPicture: "qrc:/assets/pictures/empty_live.svg"
    pane.emptyText: "진행 중인 방송이 없습니다."
    onNavigationClicked: page.openMenu()
    onRefreshClicked: page.list.init()
    onBarActivated: index => page.list.orderByChangeHandler(index)

    pane.delegate: LiveListRenderer {
        // A row beyond the edge is built at leisure, possibly after the page has gone.
        list: view.page?.list ?? null
    }

    TitleBarButton {
        objectName: "searchButton"
        text: "검색"
        icon.name: "search"
        onClicked: view.page.list.search()
    }
}
