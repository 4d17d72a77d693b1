// The room's top bar: the way out, whose broadcast it is, and how many are watching.
import QtQuick
import Pavilo.Skin
import Pavilo.Room

Item {
    id: area

    required property BroadcastingViewPage page
    readonly property bool overVideo: !page.layout.split

    implicitHeight: page.orientation.turned ? 132 : Theme.titleBarHeight

    Shade {
        width: parent.width
        height: parent.height + fade
        visible: area.overVideo
    }

    IconButton {
        id: exitButton

        objectName: "exitButton"
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        size: 120
        icon.name: area.page.isCaster ? "close" : "back"
        color: Theme.textOnDark
        text: "나가기"
        onClicked: area.page.backClickHandler()
    }

    Picture {
        id: profile

        anchors.left: exitButton.right
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        height: 96
        circle: true
        source: area.page.header.casterPicture
        fallback: "qrc:/assets/pictures/default_profile.svg"
    }

    Column {
        anchors.left: profile.right
        anchors.right: status.left
        anchors.margins: Theme.spaceSmall
        anchors.verticalCenter: parent.verticalCenter

        PlainLabel {
            objectName: "broadTitle"
            width: parent.width
            height: 56
            text: area.page.header.broad_title
            color: Theme.textOnDark
            font.bold: true
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        PlainLabel {
            objectName: "casterName"
            width: parent.width
            height: 44
            text: area.page.header.caster_name
            color: area.overVideo ? "#E0FFFFFF" : Theme.textOnDarkSecondary
            font.pixelSize: 33
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }

    Row {
        id: status

        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spaceTiny

        Tag {
            height: 72
            width: implicitWidth + 16
            visible: area.page.isCaster
            text: area.page.play_on ? "LIVE" : area.page.start_btn_on ? "미리보기" : "연결 중"
            color: area.page.play_on ? Theme.brand : Theme.overVideo
        }

        BasicButton {
            objectName: "viewCnt"
            height: 72
            visible: area.page.header.viewCnt !== ""
            compact: true
            horizontalPadding: Theme.spaceSmall
            radius: height / 2
            iconSize: 42
            icon.name: "users"
            text: area.page.header.viewCnt
            font.pixelSize: 33
            labelColor: Theme.textOnDark
            fillColor: area.page.layout.user_list_on ? Theme.brand : area.overVideo ? Theme.overVideo : Theme.darkRaised
            onClicked: area.page.layout.visibleUserList()
        }
    }
}
