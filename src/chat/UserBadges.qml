// What stands before a user's name: level badge, level tag and marks. Its width is known without a layout pass.
pragma ComponentBehavior: Bound
import QtQuick

Item {
    id: badges

    property url levelBadge
    property url levelTag
    property var marks: []
    property real size: 48
    readonly property real _gap: 8
    readonly property real _tagX: String(levelBadge) ? size + _gap : 0
    readonly property real _marksX: _tagX + (String(levelTag) ? tag.width + _gap : 0)

    implicitWidth: _marksX + marks.length * (size + _gap)
    implicitHeight: size

    Badge {
        height: badges.size
        source: badges.levelBadge
    }

    Badge {
        id: tag

        x: badges._tagX
        y: (badges.size - height) / 2
        width: implicitHeight > 0 ? height * implicitWidth / implicitHeight : 0
        height: badges.size * 0.875
        source: badges.levelTag
    }

    Repeater {
        model: badges.marks.length

        Badge {
            required property int index

            x: badges._marksX + index * (badges.size + badges._gap)
            height: badges.size
            source: badges.marks[index] ?? ""
        }
    }
}
