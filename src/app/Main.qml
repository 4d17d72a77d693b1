// The window's content. Every screen is laid out in design pixels on a stage that is scaled to fit.
import QtQuick
import Pavilo.Skin
import Pavilo.Shell

Item {
    id: root

    required property Navigator navigator
    required property PopupLayer popups
    required property size designSize
    required property bool environmentKnown

    Binding {
        target: Theme
        property: "pixelRatio"
        value: stage.scale * root.Screen.devicePixelRatio
    }

    Item {
        id: stage

        width: root.width / scale
        height: root.height / scale
        scale: Math.max(0.05, Math.min(root.width / root.designSize.width, root.height / root.designSize.height))
        transformOrigin: Item.TopLeft

        PageHost {
            objectName: "pageHost"
            anchors.fill: parent
            navigator: root.navigator
            focus: popupHost.count === 0
        }

        SplashImageComponent {
            objectName: "splash"
            anchors.fill: parent
            done: root.environmentKnown || popupHost.count > 0
        }

        PopupHost {
            id: popupHost

            objectName: "popupHost"
            anchors.fill: parent
            popups: root.popups
            focus: count > 0
        }
    }
}
