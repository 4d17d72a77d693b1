// What the three list tabs share: a title bar with a refresh button, a segmented bar, and the list beneath.
import QtQuick
import Pavilo.Skin

Rectangle {
    id: frame

    property alias titleBar: title
    property alias bar: segments
    property alias pane: list
    // Further buttons of the title bar.
    default property alias actions: moreActions.data

    signal navigationClicked
    signal refreshClicked
    signal barActivated(int index)

    color: Theme.surface

    children: [
        TitleBar {
            id: title

            width: frame.width
            onNavigationClicked: frame.navigationClicked()

            Row {
                id: moreActions
            }

            TitleBarButton {
                objectName: "refreshButton"
                text: "새로 고침"
                icon.name: "refresh"
                onClicked: frame.refreshClicked()
            }
        },
        ButtonbarSkin {
            id: segments

            x: Theme.space
            y: title.height + Theme.spaceSmall
            width: frame.width - 2 * x
            height: Theme.controlHeightSmall
            onActivated: index => frame.barActivated(index)
        },
        Divider {
            id: line

            y: segments.y + segments.height + Theme.spaceSmall
            width: frame.width
        },
        ListPane {
            id: list

            y: line.y + line.height
            width: frame.width
            height: frame.height - y
        }
    ]
}
