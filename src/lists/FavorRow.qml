// One favourite broadcaster, in the favourites tab and in the room.
import QtQuick
import Pavilo.Skin

ListRow {
    id: row

    required property url profile
    required property string title
    required property string caster
    required property bool onAir
    required property bool adult
    property bool cacheProfile: true

    height: 220
    text: title

    contentItem: Item {
        Rectangle {
            id: ring

            anchors.verticalCenter: parent.verticalCenter
            width: 168
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 6
            border.color: row.onAir ? Theme.brand : "transparent"

            Picture {
                anchors.fill: parent
                anchors.margins: 12
                circle: true
                cache: row.cacheProfile
                source: row.profile
                fallback: "qrc:/assets/pictures/default_profile.svg"
            }
        }

        Column {
            id: lines

            x: ring.width + 30
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x
            spacing: Theme.spaceTiny

            PlainLabel {
                width: parent.width
                height: 60
                text: row.title
                color: row.textColor
                font.bold: true
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            Row {
                spacing: Theme.spaceTiny

                Mark {
                    source: `qrc:/assets/pictures/broadcasting_${row.onAir ? "on" : "off"}.svg`
                }

                Mark {
                    source: row.adult ? "qrc:/assets/catalogue/thumb_icon_adult.svg" : ""
                }

                PlainLabel {
                    width: lines.width - x
                    height: 48
                    text: row.caster
                    color: row.secondaryColor
                    font.pixelSize: Theme.fontCaption
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
        }
    }
}
