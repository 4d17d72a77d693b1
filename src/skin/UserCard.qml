// The head of the settings tab and of the side menu: a guest's way to the login, or who is logged in.
import QtQuick
import QtQuick.Layouts

Rectangle {
    id: card

    // A UserBlock, whose class lies above this module.
    required property var user

    implicitHeight: 252
    color: Theme.surface

    MouseArea {
        anchors.fill: parent
        enabled: !card.user.loggedIn
        onClicked: card.user.moveLoginView()
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.pageMargin
        anchors.rightMargin: Theme.pageMargin
        spacing: Theme.space

        Picture {
            Layout.preferredWidth: 168
            Layout.preferredHeight: 168
            circle: true
            asynchronous: false
            source: "qrc:/assets/pictures/default_profile.svg"
        }

        ColumnLayout {
            spacing: 6

            PlainLabel {
                Layout.fillWidth: true
                text: card.user.loggedIn ? card.user.loginNick : "로그인해 주세요"
                font.pixelSize: Theme.fontSubtitle
                font.bold: true
                elide: Text.ElideRight
            }

            PlainLabel {
                Layout.fillWidth: true
                text: card.user.loggedIn ? card.user.loginId : "방송을 보고 함께 이야기해요"
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
                elide: Text.ElideRight
            }

            BasicButton {
                objectName: "adultBadge"
                Layout.preferredHeight: 60
                Layout.topMargin: 6
                visible: card.user.loggedIn
                compact: true
                radius: height / 2
                horizontalPadding: 20
                iconSize: 36
                icon.name: card.user.adult ? "user_check" : "shield"
                text: "성인 " + card.user.adult_auth_txt
                font.pixelSize: Theme.fontTiny
                labelColor: card.user.adult ? Theme.success : Theme.brand
                fillColor: Qt.alpha(labelColor, up || card.user.adult ? 0.1 : 0.2)
                onClicked: card.user.authClick()
            }
        }

        PrimaryButton {
            objectName: "loginEntry"
            visible: !card.user.loggedIn
            compact: true
            text: "로그인"
            onClicked: card.user.moveLoginView()
        }

        NormalWhiteButtonSkin {
            objectName: "logoutButton"
            visible: card.user.loggedIn
            compact: true
            text: "로그아웃"
            onClicked: card.user.logoutClick()
        }
    }
}
