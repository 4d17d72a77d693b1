// Covers the screen at launch, and fades away for good once `done` has been true.
import QtQuick
import Pavilo.Skin

Rectangle {
    id: splash

    property bool done: false

    visible: opacity > 0
    color: Theme.brand
    onDoneChanged: if (done)
        opacity = 0
    Component.onCompleted: if (done)
        visible = false

    Image {
        anchors.fill: parent
        source: splash.visible ? "qrc:/assets/brand/splash.svg" : ""
        sourceSize.width: 540
        sourceSize.height: 960
        asynchronous: true
    }

    Behavior on opacity  {
        NumberAnimation {
            duration: 200
        }
    }
}
