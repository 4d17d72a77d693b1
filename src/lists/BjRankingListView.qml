// The ranking tab.
pragma ComponentBehavior: Bound
import QtQuick
import Pavilo.Lists

ListPageFrame {
    id: view

    required property BjRankingListPage page

    titleBar.title: "BJ 랭킹"
    bar.model: page.typeLabels
    bar.currentIndex: page.typeIndex
    pane.model: page.rows
    pane.busy: page.busy
    onNavigationClicked: page.backClickHandler()
    onRefreshClicked: page.reqGetBjRankingAPI()
    onBarActivated: index => page.orderByChangeHandler(index)

    pane.delegate: BjRankingListRenderer {
        onClicked: view.page.clickPlayLive(index)
    }
}
