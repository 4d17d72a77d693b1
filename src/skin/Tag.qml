// A small pill with a word or a count, and optionally an icon: "LIVE", "19", a number of viewers.
import QtQuick

Rectangle {
    id: tag

    property alias text: label.text
    property alias font: label.font
    property alias iconName: icon.name
    property color textColor: Theme.textOnBrand

    implicitWidth: Math.max(implicitHeight, row.implicitWidth + 32)
    implicitHeight: label.font.pixelSize + 20
    radius: height / 2
    color: Theme.brand

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Icon {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            size: label.font.pixelSize + 4
            color: tag.textColor
        }

        PlainLabel {
            id: label

            height: tag.height
            color: tag.textColor
            font.pixelSize: Theme.fontTiny
            font.bold: true
        }
    }
}
