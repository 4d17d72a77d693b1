// What all push buttons share: a rounded face, a centred icon and label, and the four states. A look sets the
// colours from `over`, `down` and `up`. The icon is a glyph (`icon.name`) or artwork (`icon.source`).
import QtQuick
import QtQuick.Templates as T

T.Button {
    id: control

    readonly property bool over: enabled && (hovered || visualFocus) && !down
    readonly property bool up: enabled && !over && !down
    property color fillColor: "transparent"
    property color strokeColor: "transparent"
    property color labelColor: Theme.text
    property real radius: Theme.radius
    // The lower button of list rows and toolbars.
    property bool compact: false
    property real iconSize: compact ? Theme.iconSmall : 56

    implicitWidth: Math.max(21, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(21, implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: compact ? Theme.spaceSmall + 6 : Theme.space
    spacing: Theme.spaceTiny
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    font.family: Theme.fontFamily
    font.pixelSize: compact ? Theme.fontCaption : Theme.fontBody
    font.bold: true

    background: Rectangle {
        implicitHeight: control.compact ? Theme.controlHeightSmall : Theme.controlHeight
        radius: control.radius
        color: control.fillColor
        border.color: control.strokeColor
        border.width: control.strokeColor.a > 0 ? Theme.hairline : 0
        border.pixelAligned: false
    }

    contentItem: Item {
        id: content

        readonly property bool hasIcon: control.icon.name !== "" || String(control.icon.source) !== ""
        readonly property real iconRoom: hasIcon ? control.iconSize + (label.text ? control.spacing : 0) : 0

        implicitWidth: iconRoom + Math.ceil(label.implicitWidth)
        implicitHeight: Math.max(hasIcon ? control.iconSize : 0, label.text ? label.implicitHeight : 0)

        Item {
            x: label.x - content.iconRoom
            anchors.verticalCenter: parent.verticalCenter
            width: control.iconSize
            height: control.iconSize

            Icon {
                anchors.centerIn: parent
                name: control.icon.name
                size: control.iconSize
                color: control.labelColor
            }

            Picture {
                anchors.fill: parent
                source: control.icon.source
                asynchronous: false
            }
        }

        PlainLabel {
            id: label

            x: (parent.width - width + content.iconRoom) / 2
            width: Math.max(0, Math.min(Math.ceil(implicitWidth), parent.width - content.iconRoom))
            height: parent.height
            text: control.display === T.AbstractButton.IconOnly ? "" : control.text
            font: control.font
            color: control.labelColor
            elide: Text.ElideRight
        }
    }
}
