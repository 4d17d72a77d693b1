// One sponsor of a ranking, in the room's panel and in a chat line.
import QtQuick
import Pavilo.Skin

Item {
    id: row

    // One of `sponsorRows`.
    required property var sponsor
    property bool compact: false
    readonly property int _size: compact ? 54 : 66

    implicitHeight: _size + 6 * sponsor.padding

    Badge {
        anchors.verticalCenter: parent.verticalCenter
        height: row._size
        source: row.sponsor.rankMark
    }

    Badge {
        id: level

        anchors.verticalCenter: parent.verticalCenter
        x: row._size + 18
        height: row._size - 12
        source: row.sponsor.levelBadge
    }

    PlainLabel {
        id: nick

        anchors.left: level.right
        anchors.right: score.left
        anchors.margins: Theme.spaceTiny
        height: parent.height
        text: row.sponsor.userNick
        color: row.sponsor.color
        elide: Text.ElideRight
        font.pixelSize: row.compact ? Theme.fontCaption : Theme.fontBody
    }

    PlainLabel {
        id: score

        anchors.right: parent.right
        width: Math.min(implicitWidth, row.width / 3)
        height: parent.height
        text: row.sponsor.score
        color: row.sponsor.color
        elide: Text.ElideRight
        font.pixelSize: nick.font.pixelSize
        font.bold: true
    }
}
