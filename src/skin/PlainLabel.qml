// The one label. Text from outside must never be read as markup, so no screen uses Text itself.
import QtQuick

Text {
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    verticalAlignment: Text.AlignVCenter
}
