// The check box (`text`, `checked`, `toggled`), in fixed greys. A disabled one is not faded.
import QtQuick
import QtQuick.Templates as T

T.CheckBox {
    id: control

    readonly property bool over: enabled && hovered && !down

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Theme.controlHeightSmall
    leftPadding: implicitIndicatorWidth + (text ? spacing : 0)
    spacing: 20
    hoverEnabled: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody

    indicator: Rectangle {
        y: (control.height - height) / 2
        implicitWidth: 60
        implicitHeight: 60
        radius: 14
        gradient: Gradient {
            GradientStop {
                position: 0
                color: control.down ? "#AAAAAA" : control.over ? "#BBBDBD" : "#C9CBD1"
            }

            GradientStop {
                position: 1
                color: control.down ? "#929496" : control.over ? "#9FA0A1" : "#BFC2C9"
            }
        }

        // Leaves a rim of the grey beneath; a press uncovers all of it.
        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            visible: !control.down
            radius: parent.radius - anchors.margins
            color: control.visualFocus ? Theme.brandSoft : Theme.surface
        }

        Icon {
            anchors.centerIn: parent
            visible: control.checked
            name: "check"
            size: 54
        }
    }

    contentItem: PlainLabel {
        text: control.text
        font: control.font
        elide: Text.ElideRight
    }
}
