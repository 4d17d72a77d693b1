// The latest heart: its sticker, or the special heart's movie.
pragma ComponentBehavior: Bound
import QtQuick
import Pavilo.Room

Item {
    id: layerView

    required property HeartLayer hearts

    implicitWidth: 450
    implicitHeight: 300

    Repeater {
        model: layerView.hearts.cache

        // Loaded at its own size, so that turning or resizing the screen does not fetch it again.
        Image {
            required property string display

            objectName: "heartImg"
            anchors.fill: parent
            visible: display === layerView.hearts.sticker
            source: display
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }
    }

    Repeater {
        model: layerView.hearts.moviePlaying ? 1 : 0

        // Not an AnimatedSprite: the software renderer refuses a sheet this large.
        Item {
            id: movie

            readonly property real frameWidth: layerView.hearts.movieFrameSize.width
            readonly property real frameHeight: layerView.hearts.movieFrameSize.height
            readonly property int columns: Math.max(1, Math.floor(sheet.implicitWidth / frameWidth))
            property int currentFrame

            objectName: "heartMovie"
            anchors.fill: parent
            clip: true

            Image {
                id: sheet

                x: -(movie.currentFrame % movie.columns) * movie.width
                y: -Math.floor(movie.currentFrame / movie.columns) * movie.height
                width: implicitWidth * movie.width / movie.frameWidth
                height: implicitHeight * movie.height / movie.frameHeight
                source: layerView.hearts.movie
            }

            NumberAnimation on currentFrame  {
                from: 0
                to: layerView.hearts.movieFrameCount - 1
                duration: to * layerView.hearts.movieFrameMs
            }
        }
    }
}
