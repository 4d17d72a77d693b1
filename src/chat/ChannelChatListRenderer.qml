// One chat line. A message flows on from its sender's name, and wraps beneath the badges.
import QtQuick
import Pavilo.Skin

Item {
    id: row

    required property string text
    required property color color
    required property bool fromUser
    required property string userNick
    required property color userColor
    required property url levelBadge
    required property url levelTag
    required property var marks
    required property var sponsors
    property real sideMargin: 0
    // Puts a plate under the line, so that it can be read on any picture.
    property bool overVideo: false
    // The rows stand closer, so that one plated line fits a folded chat.
    property bool compact: false

    readonly property color _plateColor: "#D0101114"
    readonly property int _lineHeight: 56
    readonly property int _padding: overVideo && !compact ? 7 : 4
    readonly property real _indent: fromUser ? name.x + name.width + 16 - sideMargin : 0

    implicitHeight: (sponsors ? ranking.height + Theme.spaceSmall : Math.max(1, message.lineCount) * _lineHeight) + 2 * _padding
    on_IndentChanged: message.forceLayout()

    Rectangle {
        id: plate

        x: row.sideMargin - 18
        y: 3
        width: (message.lineCount > 1 ? 0 : row._indent) + message.contentWidth + 38
        height: row.height - 2 * y
        visible: row.overVideo && !row.sponsors && (row.text !== "" || row.userNick !== "")
        radius: Theme.radius
        color: row._plateColor
    }

    UserBadges {
        id: badges

        x: row.sideMargin
        y: row._padding + (row._lineHeight - size) / 2
        levelBadge: row.levelBadge
        levelTag: row.levelTag
        marks: row.marks
    }

    PlainLabel {
        id: name

        x: badges.x + badges.implicitWidth + 2
        y: row._padding
        width: Math.min(implicitWidth, row.width * 0.36)
        height: row._lineHeight
        text: row.userNick
        color: row.userColor
        elide: Text.ElideRight
        font.pixelSize: message.font.pixelSize
        font.bold: true
    }

    PlainLabel {
        id: message

        y: row._padding
        x: row.sideMargin
        width: row.width - 2 * x
        text: row.sponsors ? "" : row.text
        color: row.color
        wrapMode: Text.Wrap
        maximumLineCount: 12
        verticalAlignment: Text.AlignTop
        font.pixelSize: 39
        onLineLaidOut: line => {
            const indent = line.number === 0 ? row._indent : 0;
            line.x = indent;
            line.width = width - indent;
            line.y = line.number * row._lineHeight + (row._lineHeight - line.height) / 2;
        }
    }

    SponRankingLine {
        id: ranking

        x: row.overVideo ? plate.x : row.sideMargin
        y: row._padding + Theme.spaceTiny
        width: Math.min(row.width - 2 * x, 840)
        visible: !!row.sponsors
        color: row.overVideo ? row._plateColor : Theme.darkRaised
        title: row.sponsors ? row.text : ""
        sponsors: row.sponsors ?? []
    }
}
