// A page's title bar: a back or menu button, the title (or a logo), and its children as trailing actions.
// TitleBar { title: "설정"; onNavigationClicked: page.back(); TitleBarButton { icon.name: "refresh" } }
import QtQuick

ActionBarSkinForMain {
    id: bar

    property string title
    property url logo
    // "back", "menu", "close", or empty for no button.
    property string navigationIcon: "back"
    default property alias actions: actionRow.data

    signal navigationClicked

    navigationContent: TitleBarButton {
        objectName: "navigationButton"
        visible: bar.navigationIcon !== ""
        icon.name: bar.navigationIcon
        onClicked: bar.navigationClicked()
    }

    titleContent: [
        PlainLabel {
            anchors.fill: parent
            text: bar.title
            color: Theme.textOnBrand
            font.pixelSize: Theme.fontTitle
            font.bold: true
            elide: Text.ElideRight
        },
        Picture {
            anchors.verticalCenter: parent.verticalCenter
            height: 78
            autoWidth: true
            asynchronous: false
            source: bar.logo
        }
    ]

    actionContent: Row {
        id: actionRow
    }
}
