// A read-only text with a line under it. One that opens a picker sets `icon.name` and listens to `clicked`.
import QtQuick
import QtQuick.Templates as T

T.AbstractButton {
    id: control

    property string prompt

    implicitWidth: 480
    implicitHeight: Theme.controlHeight
    leftPadding: 6
    rightPadding: icon.name ? Theme.iconSize : 6
    opacity: enabled ? 1 : Theme.disabledOpacity

    contentItem: PlainLabel {
        text: control.text || control.prompt
        color: control.text ? Theme.text : Theme.textHint
        elide: Text.ElideRight
    }

    background: Item {
        Icon {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: control.icon.name
            size: 60
            color: Theme.textSecondary
        }

        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
            color: Theme.outline
        }
    }
}
