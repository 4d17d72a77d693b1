// One broadcaster of a ranking, with their places in the three others.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin

ListRow {
    id: row

    required property int place
    required property bool best
    required property url placeMark
    required property url thumbnail
    required property string nick
    required property string casterId
    required property string score
    required property bool onAir
    required property var otherPlaces

    height: 220
    leftPadding: Theme.spaceSmall
    fill: place % 2 === 0 ? "#FFFFFF" : "#F2F2F2"
    text: nick

    contentItem: RowLayout {
        spacing: Theme.spaceSmall

        PlaceMark {
            place: row.place
            best: row.best
            picture: row.placeMark
        }

        Picture {
            Layout.preferredWidth: 200
            Layout.preferredHeight: 150
            radius: 20
            source: row.thumbnail
            fallback: "qrc:/assets/pictures/default_thumbnail.svg"

            Mark {
                x: 8
                y: parent.height - height - 6
                height: 36
                source: row.onAir ? "qrc:/assets/catalogue/thumb_icon_live.svg" : ""
            }
        }

        Column {
            Layout.fillWidth: true
            spacing: 4

            Line {
                text: row.nick
                font.pixelSize: Theme.fontBody
                font.bold: true
            }

            Line {
                text: row.casterId
                color: Theme.textSecondary
            }

            Line {
                text: row.score
                color: Theme.brand
                font.pixelSize: Theme.fontCaption
                font.bold: true
            }
        }

        Column {
            Layout.preferredWidth: 200
            spacing: 8

            Repeater {
                model: row.otherPlaces

                Line {
                    id: other

                    required property var modelData

                    text: modelData.label
                    color: Theme.textSecondary

                    Line {
                        leftPadding: other.contentWidth + 8
                        text: other.modelData.place
                        font.bold: true
                        horizontalAlignment: Text.AlignRight
                    }
                }
            }
        }
    }

    component Line: PlainLabel {
        width: parent ? parent.width : 0
        font.pixelSize: 32
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
