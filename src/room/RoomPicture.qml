// The video, centred, with what belongs on the picture itself: the watermark and an administrator's cover.
import QtQuick
import Pavilo.Skin
import Pavilo.Player
import Pavilo.Room

Rectangle {
    id: picture

    required property BroadcastingViewPage page
    // The height at the top that the watermark keeps clear of.
    property real topInset: 0
    // Below 1 only for an aspect so odd that the video would push everything else off the screen.
    property real videoScale: 1
    readonly property real videoHeight: video.height
    // The width of the black bar on either side.
    readonly property real sideInset: Math.max(0, (width - video.width * videoScale) / 2)

    color: page.video.waiting || page.video.blind ? "black" : "transparent"

    Item {
        objectName: "videoContainer"
        x: (picture.width - video.width * scale) / 2 - video.x * scale
        scale: picture.videoScale

        PlayerView {
            id: video

            player: picture.page.video.player
            visible: !picture.page.video.blind
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        // The cover hides the wait too, which ends with the player's first picture whether it is covered or not.
        visible: picture.page.video.waiting && !picture.page.video.blind
        selvo: picture.page.selvo
        color: Theme.textOnDark
        size: 96
    }

    PlainLabel {
        objectName: "watermark"
        x: picture.sideInset + picture.page.tick.watermark.x * (picture.width - 2 * picture.sideInset - width)
        y: picture.topInset + picture.page.tick.watermark.y * (picture.height - picture.topInset - height)
        visible: picture.page.play_on && !picture.page.video.blind
        text: picture.page.tick.watermarkText
        color: "#40FFFFFF"
        style: Text.Outline
        styleColor: "#14000000"
        font.pixelSize: Theme.fontTiny
    }

    Picture {
        objectName: "blindGroup"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: picture.page.layout.split ? 0 : -picture.height / 10
        width: 560
        height: 420
        visible: picture.page.video.blind
        source: visible ? "qrc:/assets/pictures/blind.svg" : ""
    }
}
