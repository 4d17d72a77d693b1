// The first-run notice: which permissions the client uses, and what for. It covers the whole screen.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin
import Pavilo.Shell

Rectangle {
    id: notice

    required property PermissionPopup popup
    property size screenSize

    width: screenSize.width
    height: screenSize.height
    color: Theme.surface

    EnterConfirms {
        onConfirmed: notice.popup.close(true)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spaceHuge
        anchors.topMargin: 168
        spacing: Theme.spaceLarge

        PlainLabel {
            text: "앱 접근 권한 안내"
            font.pixelSize: Theme.fontHeadline
            font.bold: true
        }

        PlainLabel {
            Layout.fillWidth: true
            text: notice.popup.txt
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            lineHeight: 1.3
        }

        Divider {
            Layout.fillWidth: true
        }

        Permission {
            icon: "camera"
            title: "카메라"
            purpose: "내 방송의 영상을 촬영합니다."
        }

        Permission {
            icon: "mic"
            title: "마이크"
            purpose: "내 방송의 소리를 전달합니다."
        }

        Permission {
            icon: "wifi"
            title: "네트워크 상태"
            purpose: "Wi-Fi와 모바일 데이터 연결을 구분합니다."
        }

        Permission {
            icon: "folder"
            title: "저장 공간"
            purpose: "설정과 로그인 정보를 기기에 보관합니다."
        }

        Item {
            Layout.fillHeight: true
        }

        RowLayout {
            spacing: Theme.spaceSmall

            PrimaryButton {
                objectName: "confirmButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                text: "동의하고 시작"
                onClicked: notice.popup.close(true)
            }

            AlertRightButtonSkin {
                objectName: "cancelButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "거부"
                onClicked: notice.popup.close(false)
            }
        }
    }

    component Permission: RowLayout {
        id: row

        property string icon
        property string title
        property string purpose

        spacing: Theme.space

        Rectangle {
            implicitWidth: 132
            implicitHeight: 132
            radius: width / 2
            color: Theme.brandSoft

            Icon {
                anchors.centerIn: parent
                name: row.icon
                color: Theme.brand
            }
        }

        Column {
            spacing: 6

            PlainLabel {
                text: row.title
                font.bold: true
            }

            PlainLabel {
                text: row.purpose
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
            }
        }
    }
}
