// A row of the favourites tab. A tap lays the row's controls over it.
import QtQuick
import QtQuick.Templates as T
import Pavilo.Skin
import Pavilo.Lists

FavorRow {
    id: row

    required property FavorListComponent list

    rightPadding: play.width + Theme.spaceLarge
    onClicked: list.select(index)

    T.AbstractButton {
        id: play

        objectName: "playButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceSmall
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.controlHeight
        height: width
        padding: down ? 22 : 16
        enabled: row.onAir
        Accessible.name: "시청"
        onClicked: row.list.channelClick(row.index)

        contentItem: Picture {
            source: `qrc:/assets/pictures/play_${row.onAir ? "on" : "off"}.svg`
        }
    }

    Rectangle {
        objectName: "overGroup"
        anchors.fill: parent
        z: 1
        visible: row.list?.selectedIndex === row.index
        color: BrandColors.favorListOver

        Picture {
            x: Theme.space + 12
            anchors.verticalCenter: parent.verticalCenter
            width: 144
            height: width
            circle: true
            source: row.profile
            fallback: "qrc:/assets/pictures/default_profile.svg"
        }

        Row {
            anchors.right: parent.right
            height: parent.height

            Action {
                text: "시청"
                icon.name: "play"
                opacity: row.onAir ? 1 : Theme.disabledOpacity
                onClicked: row.list.channelClick(row.index)
            }

            Action {
                text: "하트 선물"
                icon.name: "heart"
                onClicked: row.list.giveHearts(row.index)
            }

            Action {
                text: "삭제"
                icon.name: "trash"
                onClicked: row.list.channelDelete(row.index)
            }

            Action {
                text: "닫기"
                icon.name: "close"
                onClicked: row.list.select(-1)
            }
        }
    }

    component Action: T.AbstractButton {
        id: action

        width: 210
        height: parent.height
        topPadding: 44
        focusPolicy: Qt.NoFocus

        background: Rectangle {
            color: action.down ? Theme.darkDivider : "transparent"
        }

        contentItem: Column {
            spacing: Theme.spaceTiny

            Icon {
                width: parent.width
                name: action.icon.name
                color: Theme.textOnBrand
            }

            PlainLabel {
                width: parent.width
                text: action.text
                color: Theme.textOnBrand
                font.pixelSize: Theme.fontCaption
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
