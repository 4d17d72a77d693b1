// One user of the viewer list.
import QtQuick
import Pavilo.Skin

Item {
    id: row

    required property string userId
    required property string userNick
    required property color userColor
    required property url levelBadge
    required property url levelTag
    required property var marks
    required property url sexIcon
    required property url deviceIcon

    implicitHeight: 96

    UserBadges {
        id: badges

        x: Theme.space
        anchors.verticalCenter: parent.verticalCenter
        size: 54
        levelBadge: row.levelBadge
        levelTag: row.levelTag
        marks: row.marks
    }

    PlainLabel {
        id: nick

        x: badges.x + badges.implicitWidth + 6
        width: Math.min(implicitWidth, sex.x - x - Theme.spaceTiny)
        height: parent.height
        text: row.userNick
        color: row.userColor
        elide: Text.ElideRight
        font.pixelSize: 39
        font.bold: true
    }

    PlainLabel {
        anchors.left: nick.right
        anchors.right: sex.left
        anchors.margins: Theme.spaceTiny
        height: parent.height
        visible: width > 60
        text: row.userId
        color: Theme.textOnDarkSecondary
        elide: Text.ElideRight
        font.pixelSize: 33
    }

    Badge {
        id: sex

        x: device.x - width - Theme.spaceTiny
        anchors.verticalCenter: parent.verticalCenter
        source: row.sexIcon
    }

    Badge {
        id: device

        x: row.width - width - Theme.space
        anchors.verticalCenter: parent.verticalCenter
        source: row.deviceIcon
    }
}
