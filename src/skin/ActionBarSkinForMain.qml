// The brand-coloured bar at the top of a page, with three places for content. TitleBar fills them for most pages.
import QtQuick
import QtQuick.Templates as T
import Pavilo.Skin

T.Pane {
    id: bar

    property alias navigationContent: navigationGroup.data
    property alias titleContent: titleGroup.data
    property alias actionContent: actionGroup.data

    implicitWidth: 1080
    implicitHeight: Theme.titleBarHeight
    horizontalPadding: Theme.spaceTiny

    background: Rectangle {
        color: BrandColors.mainTitleBar

        Rectangle {
            anchors.fill: parent
            visible: navigationGroup.width > 0 && titleGroup.children.length > 0 && actionGroup.width > 0
            color: BrandColors.subTitleBar
        }
    }

    contentItem: Item {
        Row {
            id: navigationGroup

            anchors.verticalCenter: parent.verticalCenter
        }

        Item {
            id: titleGroup

            x: navigationGroup.width > 0 ? navigationGroup.width + Theme.spaceTiny : Theme.pageMargin - bar.leftPadding
            width: actionGroup.x - x - Theme.spaceTiny
            height: parent.height
        }

        Row {
            id: actionGroup

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
