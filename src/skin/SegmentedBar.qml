// A row of equally wide segments, one per row of `model` (texts, or records with a `label`). A tap on another
// segment raises `activated`; the owner then sets `currentIndex`, which the bar never changes itself.
pragma ComponentBehavior: Bound
import QtQuick

Rectangle {
    id: bar

    property var model: []
    property int currentIndex: 0
    readonly property int count: segments.count
    // Whether a tap on the current segment raises `activated` too.
    property bool reactivates: false
    property real spacing: 0
    property real padding: 0
    // Each is a Segment.
    property Component firstButton: middleButton
    property Component middleButton
    property Component lastButton: middleButton

    signal activated(int index)

    implicitWidth: 720
    implicitHeight: 120
    color: "transparent"

    Repeater {
        id: segments

        model: bar.model

        Loader {
            id: slot

            required property int index
            required property var modelData

            x: bar.padding + index * (width + bar.spacing)
            y: bar.padding
            width: (bar.width - 2 * bar.padding + bar.spacing) / Math.max(1, bar.count) - bar.spacing
            height: bar.height - 2 * bar.padding
            sourceComponent: index === 0 ? bar.firstButton : index === bar.count - 1 ? bar.lastButton : bar.middleButton
            onLoaded: {
                const segment = item as Segment;
                segment.objectName = `segment${index}`;
                segment.record = Qt.binding(() => slot.modelData);
                segment.selected = Qt.binding(() => slot.index === bar.currentIndex);
            }

            Connections {
                function onClicked() {
                    if (slot.index !== bar.currentIndex || bar.reactivates)
                        bar.activated(slot.index);
                }

                target: slot.item
            }
        }
    }
}
