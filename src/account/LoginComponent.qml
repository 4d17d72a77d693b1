// The login form. The keyboard starts in the first field that is still empty.
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin
import Pavilo.Account

ColumnLayout {
    id: form

    required property LoginPage page

    spacing: Theme.spaceSmall

    BoxLineTextInput {
        id: userId

        objectName: "userId"
        Layout.fillWidth: true
        focus: form.page.savedId === ""
        prompt: "아이디"
        softKeyboardType: "email"
        text: form.page.savedId
    }

    BoxLineTextInput {
        id: userPw

        objectName: "userPw"
        Layout.fillWidth: true
        focus: form.page.savedId !== ""
        prompt: "비밀번호"
        displayAsPassword: true
        onAccepted: form.page.loginClick(userId.text, userPw.text)
    }

    PrimaryButton {
        objectName: "loginButton"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceTiny
        text: "로그인"
        onClicked: form.page.loginClick(userId.text, userPw.text)
    }

    RowLayout {
        spacing: Theme.spaceHuge

        SimpleCheckBoxSkin {
            objectName: "formSaveId"
            text: "아이디 저장"
            checked: form.page.saveId
            onToggled: form.page.saveIdClick(checked)
        }

        SimpleCheckBoxSkin {
            objectName: "formAutoLogin"
            text: "자동 로그인"
            checked: form.page.autoLogin
            onToggled: form.page.autoLoginClick(checked)
        }
    }

    Divider {
        Layout.topMargin: Theme.spaceLarge
        Layout.bottomMargin: Theme.spaceLarge
    }

    NormalWhiteButtonSkin {
        Layout.fillWidth: true
        text: "아이디 · 비밀번호 찾기"
        onClicked: form.page.findUser()
    }

    NormalButtonSkin {
        Layout.fillWidth: true
        text: "회원가입"
        onClicked: form.page.joinClickHandler()
    }
}
