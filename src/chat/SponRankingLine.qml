// A sponsor ranking that somebody has sent into the chat.
pragma ComponentBehavior: Bound
import QtQuick
import Pavilo.Skin

Rectangle {
    id: card

    property string title
    property var sponsors: []
    readonly property int _titleHeight: 84
    readonly property int _rowHeight: 66

    implicitHeight: _titleHeight + sponsors.length * _rowHeight + Theme.spaceTiny
    radius: Theme.radius

    Icon {
        x: Theme.spaceSmall + 4
        y: (card._titleHeight - size) / 2
        name: "trophy"
        color: Theme.gold
        size: Theme.iconSmall
    }

    PlainLabel {
        x: 96
        height: card._titleHeight
        text: card.title
        color: Theme.textOnDark
        font.pixelSize: Theme.fontCaption
        font.bold: true
    }

    Repeater {
        model: card.sponsors

        SponRankingListRenderer {
            required property int index
            required property var modelData

            x: Theme.spaceSmall
            y: card._titleHeight + index * height
            width: card.width - 2 * x
            height: card._rowHeight
            sponsor: modelData
            compact: true
        }
    }
}
