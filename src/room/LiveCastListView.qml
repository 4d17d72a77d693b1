// The room's list of the other live broadcasts.
pragma ComponentBehavior: Bound
import QtQuick
import Pavilo.Lists

ListPane {
    id: pane

    required property ChannelList list

    dark: true
    model: list.rows
    busy: list.busy
    notResult: list.notResult
    emptyPicture: "qrc:/assets/pictures/empty_live.svg"
    emptyText: "진행 중인 다른 방송이 없습니다."

    delegate: ChannelRow {
        id: row

        dark: true
        thumbnailHeld: true
        onClicked: pane.list.channelClick(index)
        onThumbnailStatusChanged: thumbnails.start()
        onThumbnailChanged: thumbnails.again(row)
        Component.onCompleted: thumbnails.add(row)
        Component.onDestruction: thumbnails.remove(row)
    }

    ThumbnailQueue {
        id: thumbnails
    }
}
