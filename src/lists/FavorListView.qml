// The favourites tab.
pragma ComponentBehavior: Bound
import QtQuick
import Pavilo.Lists

ListPageFrame {
    id: view

    required property FavorListPage page

    titleBar.title: "즐겨찾기"
    bar.model: ["방송중", "오프라인", "전체"]
    bar.currentIndex: page.list.filterIndex
    pane.model: page.list.rows
    pane.busy: page.list.busy
    pane.notResult: page.list.notResult
    pane.emptyPicture: "qrc:/assets/pictures/empty_favor.svg"
    pane.emptyText: ["방송 중인 즐겨찾기 BJ가 없습니다.", "쉬고 있는 즐겨찾기 BJ가 없습니다.", "즐겨찾기한 BJ가 없습니다."][page.list.filterIndex]
    // The tab comes back where it was left.
    pane.startPlace: page.list.startPlace
    pane.tellsPlace: true
    onNavigationClicked: page.backClickHandler()
    onRefreshClicked: page.list.init()
    onBarActivated: index => page.list.orderByChangeHandler(index)

    Connections {
        function onPlaceMoved(key: string, copy: int, offset: real) {
            view.page?.list.keepPlace(key, copy, offset);
        }

        target: view.pane
    }

    pane.delegate: FavorListRenderer {
        list: view.page?.list ?? null
    }
}
