// The broadcaster's badges on a plate that folds to the rank alone.
import QtQuick
import Pavilo.Skin
import Pavilo.Room

Rectangle {
    id: strip

    required property BroadcasterBadges badges

    width: row.width + 2 * row.x
    height: 72
    radius: height / 2
    color: Theme.overVideo

    Row {
        id: row

        x: 18
        anchors.verticalCenter: parent.verticalCenter
        spacing: 9

        Picture {
            height: 54
            autoWidth: true
            visible: !strip.badges.bj_ranker_open_on
            source: String(strip.badges.rankerBjList) || (strip.badges.badges[0] ?? "")
        }

        Repeater {
            model: strip.badges.bj_ranker_open_on ? strip.badges.badges : []

            Picture {
                required property url modelData

                width: 54
                height: 54
                visible: String(modelData) !== ""
                source: modelData
            }
        }

        Icon {
            height: 54
            size: 36
            name: strip.badges.bj_ranker_open_on ? "back" : "forward"
            color: Theme.textOnDark
        }
    }

    MouseArea {
        objectName: "badgeToggle"
        anchors.fill: parent
        anchors.margins: -Theme.spaceTiny
        onClicked: strip.badges.bj_ranker_open_on = !strip.badges.bj_ranker_open_on
    }
}
