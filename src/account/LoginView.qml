// The login page: the logo above the form.
import QtQuick
import Pavilo.Skin
import Pavilo.Account

Rectangle {
    id: view

    required property LoginPage page

    SubPageBar {
        id: titleBar

        title: "로그인"
        onNavigationClicked: view.page.backClickHandler()
        onHomeClicked: view.page.homeClickHandler()
    }

    ScrollerSkin {
        anchors.fill: parent
        anchors.topMargin: titleBar.height
        contentHeight: form.y + form.height + Theme.spaceHuge

        Picture {
            x: (view.width - width) / 2
            y: 168
            width: 492
            height: 144
            asynchronous: false
            source: "qrc:/assets/brand/logo.svg"
        }

        LoginComponent {
            id: form

            x: Theme.spaceHuge
            y: 456
            width: view.width - 2 * x
            page: view.page
        }
    }
}
