// One tab of the application's tab bar: its picture above its label, and a mark behind the selected one.
import QtQuick

Segment {
    id: tab

    implicitHeight: 98
    topPadding: 8
    bottomPadding: 22
    icon.source: (selected ? record?.selectedIcon : undefined) ?? record?.icon ?? ""

    background: Item {
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: tab.topPadding + 6
            width: 156
            height: 90
            visible: tab.selected
            radius: height / 2
            color: Theme.brandSoft
        }
    }

    contentItem: Item {
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 15
            width: Theme.iconSize
            height: Theme.iconSize
            asynchronous: false
            source: tab.icon.source
        }

        PlainLabel {
            anchors.bottom: parent.bottom
            width: parent.width
            text: tab.text
            color: tab.selected ? Theme.brand : Theme.textSecondary
            font.pixelSize: Theme.fontTiny
            font.bold: tab.selected
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }
}
