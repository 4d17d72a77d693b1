// Who is in the room. The room gives it its size, and shows and hides it.
pragma ComponentBehavior: Bound
import QtQuick
import Pavilo.Skin
import Pavilo.Chat

ScrollList {
    id: list

    required property ChattingComponent chat
    // The item in whose coordinates `userPopupOpen` reports a tap.
    property Item menuParent: list
    // A finger is on the list.
    readonly property bool pressed: finger.active || dragging

    objectName: "chatUserList"
    backgroundColor: Qt.alpha(Theme.darkSurface, 0.95)
    // A hidden list lays nothing out.
    model: visible && chat ? chat.viewers : null
    reuseItems: true
    currentIndex: -1

    delegate: ChattingUserListRenderer {
        id: row

        required property int index

        width: list.width

        MouseArea {
            anchors.fill: parent
            onClicked: mouse => list.chat.viewerClick(row.index, row.mapToItem(list.menuParent, mouse.x, row.height))
        }
    }

    PressWatcher {
        id: finger

        parent: list
    }
}
