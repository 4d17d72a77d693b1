// The room's list of the favourites who are on air.
pragma ComponentBehavior: Bound
import QtQuick
import Pavilo.Skin
import Pavilo.Lists

Item {
    id: view

    required property ChannelList list

    PlainLabel {
        id: listTitle

        x: Theme.space
        height: visible ? 84 : 0
        visible: !view.list.notResult
        text: "방송 중인 즐겨찾기"
        color: Theme.textOnDarkSecondary
        font.pixelSize: Theme.fontCaption
        verticalAlignment: Text.AlignBottom
    }

    ListPane {
        anchors.fill: parent
        anchors.topMargin: listTitle.height
        dark: true
        model: view.list.rows
        busy: view.list.busy
        notResult: view.list.notResult
        emptyPicture: "qrc:/assets/pictures/empty_favor.svg"
        emptyText: "방송 중인 즐겨찾기 BJ가 없습니다."

        delegate: FavorRow {
            dark: true
            cacheProfile: false
            onClicked: view.list.channelClick(index)
        }
    }
}
