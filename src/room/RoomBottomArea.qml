// The room's bottom bar: the way into the chat input, the two counters, the sponsor ranking and the heart.
import QtQuick
import QtQuick.Templates as T
import Pavilo.Skin
import Pavilo.Room

Item {
    id: area

    required property BroadcastingViewPage page
    readonly property bool overVideo: !page.layout.split

    implicitHeight: page.orientation.turned ? 132 : 156

    Rectangle {
        width: parent.width
        height: Theme.hairline
        visible: !area.overVideo
        color: Theme.darkRaised
    }

    Shade {
        y: -fade
        width: parent.width
        height: parent.height + fade
        visible: area.overVideo
        atBottom: true
    }

    T.Button {
        id: chatOnBtn

        objectName: "chatOnBtn"
        x: 30
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(actions.x - Theme.spaceTiny, area.page.orientation.turned ? area.width / 2 : area.width) - x
        height: 102
        leftPadding: Theme.space
        rightPadding: Theme.spaceSmall
        focusPolicy: Qt.NoFocus
        text: "메시지를 입력하세요"
        onClicked: area.page.onChatBtnHandler()

        background: Rectangle {
            radius: height / 2
            color: chatOnBtn.down ? "#4DFFFFFF" : area.overVideo ? Theme.overVideo : Theme.darkRaised
            border.color: "#40FFFFFF"
            border.width: area.overVideo ? Theme.hairline : 0
            border.pixelAligned: false
        }

        contentItem: PlainLabel {
            text: chatOnBtn.text
            color: area.overVideo ? "#E0FFFFFF" : Theme.textOnDarkSecondary
            font.pixelSize: Theme.fontCaption
            elide: Text.ElideRight
        }
    }

    Row {
        id: actions

        anchors.right: parent.right
        anchors.rightMargin: area.page.isCaster ? Theme.spaceTiny : 30
        anchors.verticalCenter: parent.verticalCenter
        height: 120

        RoomAction {
            objectName: "recommendButton"
            height: parent.height
            enabled: !area.page.isCaster
            icon.name: "thumb_up"
            text: area.page.tick.recom_num
            Accessible.name: "추천"
            onClicked: area.page.chatComponent.recommendHandler()
        }

        RoomAction {
            objectName: "bookmarkButton"
            height: parent.height
            enabled: !area.page.isCaster
            icon.name: "star"
            text: area.page.tick.bookmark_num
            Accessible.name: "즐겨찾기"
            onClicked: area.page.chatComponent.addMarkList()
        }

        RoomAction {
            objectName: "sponRankingButton"
            height: parent.height
            icon.name: "trophy"
            text: "후원순위"
            onClicked: area.page.sponRankingPanel.clickViewSponRanking()
        }

        Item {
            width: 126
            height: parent.height
            visible: !area.page.isCaster

            IconButton {
                objectName: "heartButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                size: 108
                icon.name: "heart_filled"
                color: Theme.textOnBrand
                fillColor: Theme.brand
                text: "하트 후원"
                onClicked: area.page.chatComponent.heartPopupHandler()
            }
        }
    }
}
