// The marquee's strip. It shows, and costs anything, only while a text runs.
import QtQuick
import Pavilo.Skin
import Pavilo.Room

Rectangle {
    id: listGroup

    required property ScrollingList list

    height: 50
    visible: list.running
    color: "#B3000000"

    PlainLabel {
        id: listLabel

        objectName: "listLabel"
        x: listGroup.list.x
        height: parent.height
        text: listGroup.list.list_txt
        color: Theme.gold
        font.pixelSize: 33
        font.bold: true
        maximumLineCount: 1
    }

    FrameAnimation {
        running: listGroup.list.running
        onTriggered: listGroup.list.enterFrameMoveHandler(listLabel.implicitWidth)
    }
}
