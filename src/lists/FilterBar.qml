// The segmented bar between a list page's title and its rows.
import QtQuick
import Pavilo.Skin

Item {
    id: strip

    property alias model: bar.model
    property alias currentIndex: bar.currentIndex

    signal activated(int index)

    implicitHeight: 144

    ButtonbarSkin {
        id: bar

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.space
        height: Theme.controlHeightSmall
        onActivated: index => strip.activated(index)
    }

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
