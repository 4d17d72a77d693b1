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

        AnimatedSprite {
            objectName: "heartMovie"
            anchors.fill: parent
            source: layerView.hearts.movie
            frameWidth: layerView.hearts.movieFrameSize.width
            frameHeight: layerView.hearts.movieFrameSize.height
            frameCount: layerView.hearts.movieFrameCount
            frameDuration: layerView.hearts.movieFrameMs
            interpolate: false
            loops: 1
            finishBehavior: AnimatedSprite.FinishAtFinalFrame
        }
    }
}
