// The per-user menu. It places itself under the tapped row, as far as it then stays inside its parent.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pavilo.Skin
import Pavilo.Chat

T.Pane {
    id: view

    required property ChattingUserPopup menu

    objectName: "userPopup"
    x: Math.max(0, Math.min(menu.at.x - width / 2, parent.width - width))
    y: Math.max(0, Math.min(menu.at.y, parent.height - height))
    width: 540
    height: items.implicitHeight + 2 * padding
    padding: Theme.spaceTiny
    visible: menu.shown
    hoverEnabled: true
    onHoveredChanged: {
        if (!hovered)
            menu.mouseOut();
    }

    background: Rectangle {
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.outline
        border.width: Theme.hairline
        border.pixelAligned: false
    }

    contentItem: ColumnLayout {
        id: items

        spacing: 0

        PlainLabel {
            Layout.topMargin: Theme.spaceTiny
            Layout.leftMargin: Theme.spaceSmall
            text: view.menu.userLevel
            color: Theme.brand
            font.pixelSize: Theme.fontTiny
            font.bold: true
        }

        PlainLabel {
            Layout.fillWidth: true
            Layout.margins: Theme.spaceSmall
            Layout.topMargin: 6
            text: view.menu.userName
            font.bold: true
            elide: Text.ElideMiddle
        }

        Divider {
            Layout.bottomMargin: Theme.spaceTiny
        }

        UserMenuItem {
            objectName: "report"
            text: "신고하기"
            icon.name: "report"
            onClicked: view.menu.report()
        }

        UserMenuItem {
            objectName: "managerItem"
            text: view.menu.managerItem
            icon.name: "shield"
            onClicked: view.menu.manager()
        }

        UserMenuItem {
            objectName: "userMute"
            text: view.menu.muteItem
            icon.name: "chat_off"
            onClicked: view.menu.userMute()
        }

        UserMenuItem {
            objectName: "kickout"
            text: view.menu.kickoutItem
            icon.name: "ban"
            color: Theme.danger
            onClicked: view.menu.kickout()
        }
    }
}
