// The verification by phone. Each step opens beneath the one before, and takes the keyboard.
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin
import Pavilo.Account

Rectangle {
    id: view

    required property AdultAuthPage page
    readonly property int step: page.step

    TitleBar {
        id: titleBar

        width: parent.width
        title: view.page.page_title
        onNavigationClicked: view.page.backClickHandler()
    }

    ScrollerSkin {
        anchors.fill: parent
        anchors.topMargin: titleBar.height
        contentHeight: column.height + 2 * column.y

        ColumnLayout {
            id: column

            x: Theme.pageMargin
            y: Theme.spaceLarge
            width: view.width - 2 * x
            spacing: 60

            AuthStep {
                number: 1
                current: view.step
                title: "이름과 생년월일"
                enabled: view.step < 3

                BoxLineTextInput {
                    id: bName

                    objectName: "bName"
                    Layout.fillWidth: true
                    Layout.columnSpan: 2
                    focus: true
                    prompt: "이름"
                    maxChars: 40
                }

                BoxLineTextInput {
                    id: birthday

                    objectName: "birthday"
                    Layout.fillWidth: true
                    Layout.columnSpan: 2
                    prompt: "생년월일 8자리 (예: 19900131)"
                    restrict: "0-9"
                    maxChars: 8
                    softKeyboardType: "number"
                }

                PrimaryButton {
                    objectName: "btnStep1"
                    Layout.fillWidth: true
                    Layout.columnSpan: 2
                    visible: view.step === 1
                    text: "다음"
                    onClicked: view.page.checkStep1(bName.text, birthday.text)
                }
            }

            AuthStep {
                number: 2
                current: view.step
                title: "휴대폰 정보"
                enabled: view.step < 3

                BottomLineLabel {
                    objectName: "vgMsp"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 120
                    leftPadding: Theme.space
                    icon.name: "chevron_down"
                    text: view.page.carrier
                    onClicked: view.page.setListClick()
                }

                ButtonbarSkin {
                    id: bSex

                    objectName: "bSex"
                    Layout.preferredWidth: 480
                    model: view.page.sexLabels
                    onActivated: index => currentIndex = index
                }

                BoxLineTextInput {
                    id: bNum

                    objectName: "bNum"
                    Layout.fillWidth: true
                    Layout.columnSpan: 2
                    prompt: "휴대폰 번호 (숫자만)"
                    restrict: "0-9"
                    maxChars: 11
                    softKeyboardType: "phone"
                    onVisibleChanged: focus = visible
                }

                PrimaryButton {
                    objectName: "btnStep2"
                    Layout.fillWidth: true
                    Layout.columnSpan: 2
                    visible: view.step === 2
                    text: "인증 번호 받기"
                    onClicked: view.page.checkStep2(bName.text, birthday.text, bSex.currentIndex, bNum.text)
                }
            }

            AuthStep {
                number: 3
                current: view.step
                title: "인증 번호"

                BoxLineTextInput {
                    id: bConfirm

                    objectName: "bConfirm"
                    Layout.fillWidth: true
                    prompt: "문자로 받은 6자리"
                    restrict: "0-9"
                    maxChars: 6
                    softKeyboardType: "number"
                    onVisibleChanged: focus = visible
                }

                PrimaryButton {
                    objectName: "btnStep3"
                    Layout.preferredWidth: 264
                    text: "확인"
                    onClicked: view.page.checkStep3(bConfirm.text)
                }
            }

            Divider {
            }

            PlainLabel {
                Layout.fillWidth: true
                text: view.page.info_txt
                color: Theme.textHint
                font.pixelSize: Theme.fontCaption
                lineHeight: 1.3
                wrapMode: Text.Wrap
            }
        }
    }
}
