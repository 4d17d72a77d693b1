// The open part of a drop-down list. It covers the window to catch a tap outside, and as it lies outside the scaled
// screen it takes over the scale of its anchor.
pragma ComponentBehavior: Bound
import QtQuick

MouseArea {
    id: popUp

    required property Item anchorItem
    property alias model: rows.model
    property int currentIndex
    property real radius
    property color borderColor
    property bool dropShadowVisible

    readonly property rect _anchor: anchorItem.mapToItem(null, 0, 0, anchorItem.width, anchorItem.height)
    readonly property real _scale: _anchor.width / anchorItem.width
    readonly property real _roomAbove: _anchor.y / _scale
    readonly property real _roomBelow: (height - _anchor.y - _anchor.height) / _scale

    signal picked(int index)
    signal dismissed

    hoverEnabled: true
    onClicked: dismissed()
    onWheel: wheel => wheel.accepted = true
    Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape
    Keys.onEscapePressed: dismissed()
    Keys.onBackPressed: dismissed()
    Component.onCompleted: {
        forceActiveFocus();
        rows.positionViewAtIndex(currentIndex, ListView.Contain);
    }

    Connections {
        function onWidthChanged() {
            popUp.dismissed();
        }

        target: popUp.Window.window
    }

    Item {
        x: popUp._anchor.x
        y: popUp._anchor.y
        scale: popUp._scale
        transformOrigin: Item.TopLeft

        Rectangle {
            id: card

            readonly property real gap: Theme.spaceTiny
            // Half a row more shows that a long list goes on.
            readonly property real wanted: Math.min(rows.count, 5.5) * 120 + 2 * gap
            readonly property bool below: popUp._roomBelow >= Math.min(wanted + 2 * gap, popUp._roomAbove)
            // The window's edges, from the anchor's top.
            readonly property real windowTop: gap - popUp._roomAbove
            readonly property real windowBottom: popUp.anchorItem.height + popUp._roomBelow - gap

            // Beside the anchor; where neither side has room, moved over it rather than cut off at the window's edge.
            y: Math.max(windowTop, Math.min(below ? popUp.anchorItem.height + gap : -height - gap, windowBottom - height))
            width: popUp.anchorItem.width
            height: Math.min(wanted, windowBottom - windowTop)
            radius: popUp.radius
            color: Theme.surface
            border.color: popUp.borderColor
            border.width: Theme.hairline
            border.pixelAligned: false

            Repeater {
                model: popUp.dropShadowVisible ? 6 : 0

                Rectangle {
                    required property int index
                    readonly property real spread: 4 * (index + 1)

                    z: -1
                    x: -spread
                    y: 8 - spread
                    width: card.width + 2 * spread
                    height: card.height + 2 * spread
                    radius: card.radius + spread
                    color: "#04000000"
                }
            }

            ScrollList {
                id: rows

                anchors.fill: parent
                anchors.margins: card.gap
                delegate: DropDownListRenderer {
                    required property int index

                    objectName: `row${index}`
                    width: rows.width
                    horizontalPadding: Theme.space - card.gap
                    onClicked: popUp.picked(index)
                }
            }
        }
    }
}
