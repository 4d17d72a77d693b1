// The settings tab: the user, three menu rows, four switches and the version.
pragma ComponentBehavior: Bound
import QtQuick
import Pavilo.Skin
import Pavilo.Account

Rectangle {
    id: view

    required property SettingPage page

    color: Theme.background

    TitleBar {
        id: titleBar

        width: parent.width
        title: "설정"
        onNavigationClicked: view.page.backClickHandler()

        BasicButton {
            objectName: "saveButton"
            icon.name: "check"
            text: "저장"
            labelColor: Theme.textOnBrand
            fillColor: Qt.alpha(labelColor, down ? 0.22 : over ? 0.1 : 0)
            onClicked: view.page.setSharedObj()
        }
    }

    ScrollerSkin {
        anchors.fill: parent
        anchors.topMargin: titleBar.height
        contentHeight: column.height

        Column {
            id: column

            width: view.width
            spacing: 18

            UserCard {
                width: parent.width
                user: view.page.user
            }

            Column {
                SettingRow {
                    icon.name: "user"
                    text: view.page.profileLabel
                    onClicked: view.page.openProfile()
                }

                SettingRow {
                    icon.name: "store"
                    text: "아이템 구매"
                    onClicked: view.page.moveItemPage()
                }

                SettingRow {
                    icon.name: "megaphone"
                    text: "공지사항"
                    onClicked: view.page.openNotices()
                }
            }

            Column {
                width: parent.width

                SettingSwitch {
                    objectName: "switch_login"
                    text: "자동 로그인"
                    hint: "앱 실행시 자동으로 로그인됩니다."
                    checked: view.page.autoLogin
                    onToggled: view.page.autoLogin = checked
                }

                SettingSwitch {
                    objectName: "switch_3g4g"
                    text: "3G/4G 연결"
                    hint: "연결을 허용 하시겠습니까?"
                    checked: view.page.auto3g4g
                    onToggled: view.page.auto3g4g = checked
                }

                SettingSwitch {
                    objectName: "switch_rotation"
                    text: "자동 회전"
                    hint: "방송중 자동으로 화면이 회전 됩니다."
                    checked: view.page.autoRotation
                    onToggled: view.page.autoRotation = checked
                }

                SettingSwitch {
                    objectName: "switch_push"
                    text: "알람 설정"
                    hint: "푸쉬 알람을 받습니다."
                    checked: view.page.autoPush
                    onToggled: view.page.autoPush = checked
                }
            }

            Column {
                width: parent.width
                padding: Theme.spaceTiny
                spacing: Theme.spaceTiny

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 60
                    autoWidth: true
                    asynchronous: false
                    source: "qrc:/assets/brand/logo_grey.svg"
                }

                PlainLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: `${view.page.versionLine}\n${view.page.copyright}`
                    color: Theme.textHint
                    font.pixelSize: Theme.fontTiny
                    lineHeight: 1.2
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }

    component SettingRow: MenuRow {
        id: row

        width: view.width
        onPressed: lit = true

        Connections {
            function onDeactivated() {
                row.lit = false;
            }

            target: view.page
        }
    }
}
