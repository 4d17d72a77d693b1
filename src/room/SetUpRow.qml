// One line of the set-up form: a caption, and its children side by side.
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin

RowLayout {
    property alias caption: label.text

    Layout.fillWidth: true
    spacing: Theme.spaceSmall

    PlainLabel {
        id: label

        Layout.preferredWidth: 192
        Layout.preferredHeight: 120
        color: Theme.textSecondary
    }
}
