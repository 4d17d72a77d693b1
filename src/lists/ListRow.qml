// What all rows share: the full width, a tint under the finger, a line beneath, and colours for a light or dark ground.
import QtQuick
import QtQuick.Templates as T
import Pavilo.Skin

T.AbstractButton {
    id: row

    required property int index
    property bool dark: false
    property color fill: "transparent"
    readonly property color textColor: dark ? Theme.textOnDark : Theme.text
    readonly property color secondaryColor: dark ? Theme.textOnDarkSecondary : Theme.textSecondary

    width: ListView.view ? ListView.view.width : 0
    horizontalPadding: Theme.space
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        color: !row.down ? row.fill : row.dark ? Theme.darkRaised : Theme.pressed

        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
            color: row.dark ? Theme.darkDivider : Theme.divider
        }
    }
}
