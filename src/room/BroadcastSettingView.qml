// The own-broadcast tab: the set-up form, and the start button beneath it.
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin
import Pavilo.Room

Rectangle {
    id: view

    required property BroadcastSettingPage page
    readonly property BroadcastForm form: page.form

    TitleBar {
        id: titleBar

        width: parent.width
        title: "방송 설정"
        onNavigationClicked: view.page.backClickHandler()
    }

    ScrollerSkin {
        anchors.top: titleBar.bottom
        anchors.bottom: btnStart.top
        anchors.bottomMargin: Theme.spaceSmall
        width: parent.width
        contentHeight: column.y + column.height

        ColumnLayout {
            id: column

            x: Theme.pageMargin
            y: Theme.space
            width: view.width - 2 * Theme.pageMargin
            spacing: 18

            BoxLineTextInput {
                objectName: "bTitle"
                Layout.fillWidth: true
                prompt: "방송 제목을 입력하세요"
                maxChars: 60
                text: view.form.title
                onTextEdited: view.form.title = text
            }

            SetUpRow {
                caption: "방송 분류"
                captionIcon: "list"
                captionName: "categoryPicker"
                onCaptionClicked: view.page.pickCategory()

                DropDownListSkin {
                    objectName: "bCategory"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 120
                    prompt: "선택하세요"
                    model: view.form.categoryLabels
                    currentIndex: view.form.categoryIndex
                    onActivated: index => view.form.chooseCategory(index)
                }
            }

            SetUpRow {
                caption: "방송 종류"

                ButtonbarSkin {
                    objectName: "bBroadCastType"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 108
                    model: view.form.castTypes
                    currentIndex: view.form.castTypeIndex
                    onActivated: index => view.form.castTypeChange(index)
                }
            }

            SetUpRow {
                caption: "팬 등급"
                captionIcon: "list"
                captionName: "fanPicker"
                visible: view.form.fansOnly
                onCaptionClicked: view.page.pickFanClass()

                DropDownListSkin {
                    objectName: "bFan"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 120
                    model: view.form.fanLabels
                    currentIndex: view.form.fanIndex
                    onActivated: index => view.form.chooseFanClass(index)
                }
            }

            SetUpRow {
                caption: "시청 인원"

                HSliderSkin {
                    objectName: "bUserMax"
                    Layout.fillWidth: true
                    to: view.form.watchCommonLimit
                    stepSize: 1
                    value: view.form.userMax
                    onMoved: view.form.userChangeHandler(Math.round(value))
                }

                BottomLineTextInput {
                    objectName: "userMax_ti"
                    Layout.preferredWidth: 144
                    Layout.preferredHeight: 108
                    horizontalAlignment: TextInput.AlignHCenter
                    change: true
                    restrict: "0-9"
                    softKeyboardType: "number"
                    text: view.form.userMaxText
                    onReturnChange: view.form.changeUserMax(text)
                }

                PlainLabel {
                    text: "명"
                }
            }

            SetUpRow {
                caption: "비밀번호"

                SimpleCheckBoxSkin {
                    objectName: "bPwd"
                    text: "사용"
                    checked: view.form.locked
                    onToggled: {
                        view.form.locked = checked;
                        if (checked)
                            bPwdValue.forceActiveFocus();
                    }
                }

                BottomLineTextInput {
                    id: bPwdValue

                    objectName: "bPwdValue"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spaceSmall
                    Layout.preferredHeight: 108
                    enabled: view.form.locked
                    prompt: "숫자 4자리"
                    restrict: "0-9"
                    maxChars: 4
                    displayAsPassword: true
                    softKeyboardType: "number"
                    text: view.form.password
                    onTextEdited: view.form.password = text
                }
            }

            SetUpRow {
                caption: "성인 방송"

                PlainLabel {
                    Layout.fillWidth: true
                    text: "19세 이상만 시청할 수 있어요"
                    color: Theme.textHint
                    font.pixelSize: Theme.fontCaption
                }

                MyToggleSwitchSkin {
                    objectName: "bAdult"
                    checked: view.form.adult
                    onToggled: view.form.adult = checked
                }
            }

            SetUpRow {
                caption: "화면 방향"

                ButtonbarSkin {
                    objectName: "buttonbarViewMode"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 108
                    model: view.form.viewModes
                    currentIndex: view.form.viewModeIndex
                    onActivated: index => view.form.changeViewMode(index)
                }
            }

            SetUpRow {
                caption: "화질"

                ButtonbarSkin {
                    objectName: "bQuality"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 108
                    model: view.form.qualities
                    currentIndex: view.form.qualityIndex
                    onActivated: index => view.form.castQualityChange(index)
                }
            }
        }
    }

    PrimaryButton {
        id: btnStart

        objectName: "btnStart"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.pageMargin
        anchors.bottomMargin: Theme.space
        icon.name: "video"
        text: "방송 시작"
        onClicked: view.page.broadCastStart()
    }
}
