// The list view of every screen: clipped, with the scroll bar and the wheel, and optionally a ground and a border.
// A shown border keeps the ground and the rows inside its line, one device pixel wide: both are inset by it.
import QtQuick
import QtQuick.Templates as T

ListView {
    id: list

    property color backgroundColor: "transparent"
    property bool borderVisible: false
    property color borderColor: Theme.outline
    property real borderAlpha: 1
    readonly property real inset: borderVisible ? Theme.hairline : 0
    property real _appliedInset: 0

    // The wheel has moved the list; the pointer was there in it.
    signal wheelScrolled(point at)

    clip: true
    leftMargin: inset
    rightMargin: inset
    topMargin: inset
    bottomMargin: inset
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 9000
    flickDeceleration: 5000
    opacity: enabled ? 1 : Theme.disabledOpacity
    Component.onCompleted: _appliedInset = inset
    // The margins alone would leave the rows where they were, half under the line that has just appeared.
    onInsetChanged: {
        const shift = inset - _appliedInset;
        _appliedInset = inset;
        contentX -= shift;
        contentY -= shift;
    }
    T.ScrollBar.vertical: VScrollBarSkin {
    }
    T.ScrollBar.horizontal: HScrollBarSkin {
    }

    WheelScroller {
        view: list
        horizontal: list.orientation === ListView.Horizontal
        onScrolled: at => list.wheelScrolled(at)
    }

    Rectangle {
        objectName: "background"
        parent: list
        anchors.fill: parent
        anchors.margins: list.inset
        z: -1
        color: list.backgroundColor
    }

    // Above the rows, over the strip that they scroll through and never rest in.
    Rectangle {
        objectName: "border"
        parent: list
        anchors.fill: parent
        visible: list.borderVisible
        color: "transparent"
        border.color: Qt.alpha(list.borderColor, list.borderAlpha)
        border.width: list.inset
        border.pixelAligned: false
    }
}
