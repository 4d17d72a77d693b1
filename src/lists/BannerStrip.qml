// The promotion pictures, one at a time. All stay loaded, so that a turn never waits for the network.
pragma ComponentBehavior: Bound
import QtQuick
import Pavilo.Skin
import Pavilo.Lists

Rectangle {
    id: strip

    // Null in a row that shows no banner.
    property BannerRotation banners
    readonly property int current: banners ? banners.current : 0

    color: Theme.brandSoft

    Repeater {
        id: pictures

        model: strip.banners ? strip.banners.pictures : []

        Picture {
            required property int index
            required property string modelData

            anchors.fill: parent
            source: modelData
            fillMode: Image.PreserveAspectCrop
            opacity: index === strip.current ? 1 : 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 250
                }
            }
        }
    }

    Tag {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spaceTiny
        visible: pictures.count > 1
        color: Theme.overVideo
        text: `${strip.current + 1} / ${pictures.count}`
        font.pixelSize: 24
    }
}
