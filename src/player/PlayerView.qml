import QtQuick
import QtMultimedia
import Pavilo.Player

// A player's picture. It places and sizes itself inside its parent, the room's video container.
Item {
    id: view

    property Player player
    readonly property rect area: player ? player.videoArea : Qt.rect(0, 0, 0, 0)

    x: area.x
    y: area.y
    width: area.width
    height: area.height

    // A hidden VideoOutput still asks for a new frame with every picture, so a covered picture gets none. Nor does
    // one that the software renderer draws, which scales the player's pictures itself.
    Binding {
        target: view.player
        property: "video"
        value: view.visible && !surface.software ? output.videoSink : null
        when: view.player !== null
        restoreMode: Binding.RestoreNone
    }

    Item {
        id: surface

        readonly property bool software: GraphicsInfo.api === GraphicsInfo.Software
        readonly property bool onItsSide: rotation !== 0

        objectName: "vPlayer"
        x: (view.width - width) / 2
        y: (view.height - height) / 2
        width: onItsSide ? view.height : view.width
        height: onItsSide ? view.width : view.height
        rotation: view.player ? view.player.videoRotation : 0

        VideoOutput {
            id: output

            anchors.fill: parent
            visible: !surface.software
            // The aspect is the broadcast's word, or the viewer's choice, not the frames'.
            fillMode: VideoOutput.Stretch
        }

        SoftwareVideoOutput {
            anchors.fill: parent
            player: surface.software && view.visible ? view.player : null
        }

        transform: Scale {
            origin.x: surface.width / 2
            xScale: view.player && view.player.videoMirrored ? -1 : 1
        }
    }
}
