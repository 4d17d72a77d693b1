// The list view of every screen: clipped, with the scroll bar and the wheel, and optionally a ground and a border.
import QtQuick
import QtQuick.Templates as T

ListView {
    id: list

    property color backgroundColor: "transparent"
    property bool borderVisible: false
    property color borderColor: Theme.outline
    property real borderAlpha: 1

    // The wheel has moved the list.
    signal wheelScrolled

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 9000
    flickDeceleration: 5000
    opacity: enabled ? 1 : Theme.disabledOpacity
    T.ScrollBar.vertical: VScrollBarSkin {
    }
    T.ScrollBar.horizontal: HScrollBarSkin {
    }

    WheelScroller {
        view: list
        horizontal: list.orientation === ListView.Horizontal
        onScrolled: list.wheelScrolled()
    }

    Rectangle {
        parent: list
        anchors.fill: parent
        z: -1
        color: list.backgroundColor
    }

    Rectangle {
        parent: list
        anchors.fill: parent
        visible: list.borderVisible
        color: "transparent"
        border.color: Qt.alpha(list.borderColor, list.borderAlpha)
        border.width: Theme.hairline
        border.pixelAligned: false
    }
}
