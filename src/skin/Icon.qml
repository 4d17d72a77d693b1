// One of assets/icons, by name and in any colour: Icon { name: "back"; color: Theme.brand; size: 48 }
import QtQuick

Item {
    id: icon

    property string name
    property color color: Theme.text
    property real size: Theme.iconSize

    implicitWidth: size
    implicitHeight: size

    Image {
        readonly property int pixels: Math.ceil(icon.size * Theme.rasterScale)

        anchors.centerIn: parent
        width: icon.size
        height: icon.size
        sourceSize.width: pixels
        sourceSize.height: pixels
        source: icon.name ? `image://icon/${icon.name}/${icon.color.toString().slice(1)}` : ""
    }
}
