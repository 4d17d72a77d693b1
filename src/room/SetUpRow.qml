// One line of the set-up form: a caption, and its children side by side. A caption with an icon is a button too.
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin

RowLayout {
    id: row

    property alias caption: label.text
    property alias captionIcon: icon.name
    property alias captionName: captionArea.objectName

    signal captionClicked

    Layout.fillWidth: true
    spacing: Theme.spaceSmall

    MouseArea {
        id: captionArea

        // Room for the longest caption with its icon, and a gap before the control.
        Layout.preferredWidth: 216
        Layout.preferredHeight: 120
        enabled: row.captionIcon !== ""
        onClicked: row.captionClicked()

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spaceTiny

            PlainLabel {
                id: label

                anchors.verticalCenter: parent.verticalCenter
                color: Theme.textSecondary
            }

            Icon {
                id: icon

                anchors.verticalCenter: parent.verticalCenter
                visible: name !== ""
                size: 44
                color: Theme.textHint
            }
        }
    }
}
