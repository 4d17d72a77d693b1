// The thumb of a switch that is off: a cross on grey.
import QtQuick

Rectangle {
    property alias iconName: icon.name

    radius: height / 2
    color: "#C3C6CE"

    Icon {
        id: icon

        anchors.centerIn: parent
        name: "switch_icon_x"
        size: 54
        color: Theme.textOnBrand
    }
}
