// One live broadcast, in the live tab and in the room.
import QtQuick
import Pavilo.Skin

ListRow {
    id: row

    required property string title
    required property url thumbnail
    required property string caster
    required property string viewers
    required property bool viewersShown
    required property string startTime
    required property bool adult
    required property url typeMark
    required property url listUpMark
    required property url levelMark
    required property url rankMark
    // Keeps the thumbnail from being asked for yet.
    property bool thumbnailHeld: false
    readonly property alias thumbnailStatus: picture.status

    height: 250
    verticalPadding: 20
    text: title

    contentItem: Item {
        // A thumbnail that does not load leaves its place empty.
        Picture {
            id: picture

            objectName: "uPic"
            width: 280
            height: 210
            radius: 20
            source: row.thumbnailHeld ? "" : row.thumbnail

            Mark {
                objectName: "categoryImg"
                x: 10
                y: parent.height - height - 8
                height: 42
                source: row.typeMark
            }

            Mark {
                objectName: "adult"
                x: parent.width - width - 8
                y: 6
                height: 54
                source: row.adult ? "qrc:/assets/catalogue/thumb_icon_adult.svg" : ""
            }
        }

        Column {
            id: lines

            x: picture.width + 30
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
                    source: row.levelMark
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

            Item {
                width: parent.width
                height: 54

                Row {
                    id: facts

                    anchors.verticalCenter: parent.verticalCenter
                    width: marks.x
                    spacing: Theme.spaceSmall

                    Fact {
                        width: Math.min(implicitWidth, facts.width)
                        visible: row.viewersShown
                        iconName: "users"
                        text: row.viewers
                        color: row.dark ? Theme.textOnDark : Theme.brand
                    }

                    Fact {
                        // Gives way to a long count.
                        opacity: x + width <= facts.width ? 1 : 0
                        visible: text !== ""
                        iconName: "clock"
                        text: row.startTime
                    }
                }

                Row {
                    id: marks

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    Mark {
                        height: 42
                        source: row.listUpMark
                    }

                    Mark {
                        height: 42
                        source: row.rankMark
                    }
                }
            }
        }
    }

    component Fact: PlainLabel {
        id: fact

        property alias iconName: glyph.name

        leftPadding: glyph.width + 8
        color: Theme.textHint
        font.pixelSize: 32
        elide: Text.ElideRight

        Icon {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            size: 36
            color: fact.color
        }
    }
}
