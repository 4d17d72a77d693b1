// One of several choices (`text`, `checked`); those with the same parent exclude each other.
import QtQuick
import QtQuick.Templates as T

T.RadioButton {
    id: control

    implicitWidth: implicitContentWidth + leftPadding
    implicitHeight: 84
    leftPadding: implicitIndicatorWidth + 18

    indicator: Rectangle {
        y: (control.height - height) / 2
        implicitWidth: 54
        implicitHeight: 54
        radius: width / 2
        color: control.down ? Theme.pressed : Theme.surface
        border.color: control.checked ? Theme.brand : Theme.outline
        border.width: 2 * Theme.hairline
        border.pixelAligned: false

        Rectangle {
            anchors.fill: parent
            anchors.margins: 13
            visible: control.checked
            radius: width / 2
            color: Theme.brand
        }
    }

    contentItem: PlainLabel {
        text: control.text
        elide: Text.ElideRight
    }
}
