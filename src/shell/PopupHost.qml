// The open popups, each centred on a dimmed screen that takes every touch. The topmost has the keyboard.
pragma ComponentBehavior: Bound
import QtQuick
import Pavilo.Skin
import Pavilo.Shell

FocusScope {
    id: host

    required property PopupLayer popups
    readonly property alias count: layers.count

    Repeater {
        id: layers

        model: host.popups

        FocusScope {
            id: cover

            required property int index
            required property Popup popup

            anchors.fill: parent
            focus: index === layers.count - 1
            Component.onCompleted: view.setSource(popup.view, {
                    "popup": popup,
                    "screenSize": Qt.binding(() => Qt.size(host.width, host.height))
                })
            // Tab would carry the focus to the controls beneath.
            Keys.onTabPressed: event => event.accepted = true
            Keys.onBacktabPressed: event => event.accepted = true

            Rectangle {
                anchors.fill: parent
                color: Theme.scrim
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                hoverEnabled: true
                preventStealing: true
                onWheel: wheel => wheel.accepted = true
            }

            Loader {
                id: view

                anchors.centerIn: parent
                focus: true
            }
        }
    }
}
