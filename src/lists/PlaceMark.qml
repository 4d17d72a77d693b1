// A place in a ranking, on its rosette.
import QtQuick
import Pavilo.Skin

Item {
    id: mark

    required property int place
    required property bool best
    required property url picture
    readonly property color fill: best ? "#DC050A" : "#999999"

    implicitWidth: 132
    implicitHeight: 132

    Picture {
        anchors.fill: parent
        source: mark.picture
        opacity: mark.best ? 1 : 0.4
    }

    Rectangle {
        anchors.centerIn: parent
        width: 84
        height: width
        radius: width / 2
        color: mark.fill
    }

    Column {
        anchors.centerIn: parent
        spacing: mark.best ? -10 : 0

        PlainLabel {
            width: 76
            text: mark.place
            color: Theme.textOnBrand
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
        }

        PlainLabel {
            width: 76
            visible: mark.best
            text: "BEST"
            color: Theme.textOnBrand
            font.pixelSize: 20
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
