// The horizontal slider (`from`, `to`, `stepSize`, `value`, `moved`).
import QtQuick
import QtQuick.Templates as T
import Pavilo.Skin

T.Slider {
    id: control

    implicitWidth: 480
    implicitHeight: Theme.controlHeightSmall
    horizontalPadding: 3
    snapMode: T.Slider.SnapAlways
    opacity: enabled ? 1 : Theme.disabledOpacity
    // Fades as one picture, so that nothing shows through from beneath.
    layer.enabled: !enabled
    layer.smooth: true

    background: Item {
        HSliderTrackSkin {
            x: control.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            width: control.availableWidth
            height: 12

            Rectangle {
                width: control.handle.x + control.handle.width / 2 - control.leftPadding
                height: parent.height
                radius: parent.radius
                color: BrandColors.slider
            }
        }
    }

    handle: HSliderThumbSkin {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: (control.height - height) / 2
    }
}
