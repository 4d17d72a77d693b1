// A row of the live tab: a channel, or the banner.
import QtQuick
import Pavilo.Lists

ChannelRow {
    id: row

    required property bool banner
    required property LiveListComponent list

    objectName: banner ? "banner" : ""
    height: banner ? 145 : 250
    onClicked: banner ? list.banner.openLink() : list.channelClick(index)
    Component.onCompleted: {
        if (banner && list)
            list.banner.showIn(row);
    }

    BannerStrip {
        anchors.fill: parent
        z: 1
        visible: row.banner
        banners: row.banner && row.list ? row.list.banner : null
    }

    Binding {
        target: row.contentItem
        property: "visible"
        value: !row.banner
    }
}
