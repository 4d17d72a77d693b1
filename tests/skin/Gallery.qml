// Every control in every state that can be set without a pointer, four phone screens side by side.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin

Rectangle {
    id: gallery

    readonly property bool loaded: thumbnail.status === Image.Ready && avatar.status === Image.Ready
    readonly property var sorts: ["인기순", "추천순", "최신순", "즐겨찾기순"]

    component Sheet: ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 984
        Layout.fillWidth: false
        spacing: Theme.spaceSmall
    }

    component Caption: PlainLabel {
        color: Theme.textHint
        font.pixelSize: Theme.fontTiny
    }

    // A button at rest, pressed and disabled.
    component States: Row {
        id: row

        default property Component button

        spacing: Theme.spaceSmall
        Component.onCompleted: {
            for (const state of [{}, { down: true }, { enabled: false }])
                button.createObject(row, Object.assign({ width: 312 }, state));
        }
    }

    objectName: "gallery"
    width: 4200
    height: 2500

    RowLayout {
        x: 48
        y: 48
        spacing: 56

        Sheet {
            Caption { text: "Buttons: up, down, disabled" }
            States { PrimaryButton { text: "로그인" } }
            States { NormalButtonSkin { text: "방송하기"; icon.name: "video" } }
            States { AlertButtonSkin { text: "확인" } }
            States { NormalWhiteButtonSkin { text: "아주 긴 글은 줄여서 보입니다" } }
            States { NormalAlphaButtonSkin { text: "더보기"; compact: true } }
            States { ImageTxtButtonSkin { text: "아이디 찾기" } }
            States { ImageButtonSkin { text: "숨김"; icon.source: "qrc:/assets/pictures/heart_on.svg" } }
            States { IconButton { icon.name: "refresh" } }

            Caption { text: "The room" }
            ChattingSkinForMobile {
                Layout.fillWidth: true
                implicitHeight: 900

                Column {
                    spacing: Theme.spaceSmall

                    ButtonbarBroadcastingSkin { width: 984; model: ["채팅", "방송목록", "즐겨찾기"] }
                    ButtonbarBroadcastingSkin { width: 984; model: ["", "", ""]; currentIndex: 1; enabled: false }
                    States { BroadcastingViewBottomButtonSkin { text: "추천"; icon.name: "thumb_up" } }
                    States { BroadcastingViewBottomLeftButtonSkin { text: "하트 선물" } }
                    Row {
                        spacing: Theme.spaceSmall

                        BoxLineTextInput { width: 672; dark: true; prompt: "메시지를 입력하세요" }
                        IconButton { icon.name: "send"; overVideo: true }
                        IconButton { icon.name: "close"; overVideo: true; down: true }
                    }
                }
            }
        }

        Sheet {
            Caption { text: "Form fields" }
            BoxLineTextInput { Layout.fillWidth: true; prompt: "아이디" }
            BoxLineTextInput { Layout.fillWidth: true; text: "secret"; cursorVisible: true; displayAsPassword: true }
            BoxLineTextInput { Layout.fillWidth: true; text: "파빌로 Pavilo 2024"; enabled: false }
            BottomLineTextInput { Layout.fillWidth: true; prompt: "방송 제목을 입력하세요" }
            BottomLineLabel { Layout.fillWidth: true; text: "토크/캠방"; icon.name: "chevron_down" }

            Caption { text: "Switches, check boxes, sliders" }
            Row {
                spacing: Theme.space

                MyToggleSwitchSkin {}
                MyToggleSwitchSkin { checked: true }
                MyToggleSwitchSkin { checked: true; enabled: false }
            }
            Row {
                spacing: Theme.space

                SimpleCheckBoxSkin { text: "아이디 저장" }
                SimpleCheckBoxSkin { text: "자동 로그인"; checked: true }
                SimpleCheckBoxSkin { text: "누름"; checked: true; down: true }
            }
            HSliderSkin { Layout.fillWidth: true; value: 0.35 }
            HSliderSkin { Layout.fillWidth: true; value: 1; enabled: false }

            Caption { text: "Drop-down lists" }
            DropDownListSkin { Layout.fillWidth: true; model: gallery.sorts; enabled: false }
            DropDownListSkin {
                objectName: "dropDown"
                Layout.fillWidth: true
                model: ["SKT", "KT", "LG U+", "SKT 알뜰폰", "KT 알뜰폰", "LG U+ 알뜰폰"].map(label => ({ label }))
            }
        }

        Sheet {
            Caption { text: "Bars" }
            TitleBar {
                Layout.fillWidth: true
                navigationIcon: "menu"
                logo: "qrc:/assets/brand/logo_white.svg"

                TitleBarButton { icon.name: "search" }
                TitleBarButton { icon.name: "refresh" }
            }
            TitleBar { Layout.fillWidth: true; title: "본인 인증" }
            TitleBar { Layout.fillWidth: true; title: "설정"; navigationIcon: "" }
            TabbedViewNavigatorTabBarSkin {
                Layout.fillWidth: true
                model: [["live", "생방송"], ["ranking", "랭킹"], ["favor", "즐겨찾기"], ["cast", "방송하기"], ["set", "설정"]]
                    .map(([name, label]) => ({
                        label,
                        icon: `qrc:/assets/tabs/${name}_btn.svg`,
                        selectedIcon: `qrc:/assets/tabs/${name}_selected_btn.svg`
                    }))
            }
            ButtonbarSkin { Layout.fillWidth: true; model: gallery.sorts }
            ButtonbarSkin { Layout.fillWidth: true; model: ["남자", "여자"]; enabled: false }
            PopupButtonbarSkin { Layout.fillWidth: true; model: ["일반", "구간", "연속"]; currentIndex: 2 }

            Caption { text: "Tags, pictures, waiting" }
            Row {
                spacing: Theme.spaceTiny

                Tag { text: "LIVE" }
                Tag { text: "19"; color: Theme.danger }
                Tag { text: "1,204"; iconName: "users"; color: Theme.overVideo }
                Tag { text: "팬방송"; color: Theme.brandSoft; textColor: Theme.brand }
            }
            Row {
                spacing: Theme.spaceSmall

                Picture { id: thumbnail; width: 320; height: 180; radius: Theme.radius; source: "qrc:/assets/brand/splash.svg" }
                Picture { id: avatar; width: 180; height: 180; circle: true; source: "qrc:/assets/brand/app_icon.svg" }
                Picture { width: 180; height: 180; circle: true; fallback: "qrc:/assets/pictures/default_profile.svg" }
                BusyIndicator { height: 180 }
                BusyIndicator { height: 180; selvo: true }
            }
            Divider {}
            EmptyState {
                Layout.fillWidth: true
                picture: "qrc:/assets/pictures/empty_live.svg"
                text: "진행 중인 방송이 없습니다."
                hint: "잠시 후 다시 확인해 주세요."
            }
        }

        Sheet {
            Caption { text: "Dialogs and lists" }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: dialogs.height + 72
                color: Theme.scrim

                Column {
                    id: dialogs

                    anchors.centerIn: parent
                    spacing: Theme.space

                    MyPopupComponentSkin {
                        title: "알림"
                        buttons: [
                            AlertLeftButtonSkin { text: "취소" },
                            AlertCenterButtonSkin { text: "나중에" },
                            AlertRightButtonSkin { text: "확인" }
                        ]

                        DialogText { text: "로그인 후 방송이 가능합니다.\n<b>로그인</b> 하시겠습니까?" }
                    }
                    MyPopupComponentSkin {
                        title: "비밀번호 입력"
                        closable: true
                        buttons: AlertBottomButtonSkin { text: "확인" }

                        BoxLineTextInput { Layout.fillWidth: true; prompt: "비밀번호" }
                    }
                    MyPopupComponentSkin {
                        BusyIndicator { Layout.alignment: Qt.AlignHCenter }
                        DialogText { text: "잠시만 기다려 주세요." }
                    }
                }
            }
            ChatListSkin {
                Layout.fillWidth: true
                implicitHeight: 300
                borderVisible: true
                model: 20
                delegate: PlainLabel { required property int index; height: 80; leftPadding: 24; text: `${index + 1}번째 줄` }
            }
            HeartListSkin {
                Layout.fillWidth: true
                implicitHeight: 140
                orientation: ListView.Horizontal
                backgroundColor: Theme.background
                model: 12
                delegate: Icon { width: 140; height: 140; name: "heart_filled"; color: Theme.brand }
            }
            ScrollerSkin {
                Layout.fillWidth: true
                implicitHeight: 100
                contentHeight: 400

                PlainLabel { text: "스크롤되는 내용" }
            }
        }
    }
}
