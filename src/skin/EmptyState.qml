// What an empty list shows: a picture, a line, a smaller hint, then its children (a button, say). Centre it.
import QtQuick
import QtQuick.Layouts

ColumnLayout {
    id: empty

    property url picture
    property string text
    property string hint
    property bool dark: false
    property real pictureSize: 360

    width: 840
    spacing: Theme.spaceSmall

    Picture {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: empty.pictureSize
        Layout.preferredHeight: empty.pictureSize
        visible: String(empty.picture) !== ""
        source: empty.picture
    }

    DialogText {
        text: empty.text
        color: empty.dark ? Theme.textOnDarkSecondary : Theme.textSecondary
    }

    DialogText {
        visible: text !== ""
        text: empty.hint
        color: Theme.textHint
        font.pixelSize: Theme.fontCaption
    }
}
