// The on/off switch (`checked`, `toggled`). Its thumb stays in place and changes its look.
import QtQuick
import QtQuick.Templates as T

T.AbstractButton {
    id: control

    implicitWidth: 144
    implicitHeight: 90
    checkable: true
    padding: 6
    Accessible.role: Accessible.CheckBox

    background: ToggleTrackSkin {
    }

    contentItem: Item {
        ToggleThumbSkin {
            anchors.fill: parent
            visible: !control.checked
        }

        ToggleThumbSkinForSelected {
            anchors.fill: parent
            visible: control.checked
        }
    }
}
