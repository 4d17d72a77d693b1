// One row of a drop-down list: the `label` of its record, on white, or on grey under the pointer.
import QtQuick
import QtQuick.Templates as T

T.AbstractButton {
    id: row

    required property var modelData

    implicitHeight: 120
    horizontalPadding: Theme.space
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    text: modelData?.label ?? modelData ?? ""

    background: Rectangle {
        radius: Theme.radiusSmall
        color: row.hovered || row.down ? "#EEEEEE" : "#FFFFFF"
    }

    contentItem: PlainLabel {
        text: row.text
        elide: Text.ElideRight
    }
}
