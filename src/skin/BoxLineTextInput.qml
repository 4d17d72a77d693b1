// A one-line input inside a box; see FormTextInput for its settings. `dark` is the look for the room.
import QtQuick

FormTextInput {
    id: field

    property bool dark: false
    property real radius: Theme.radius

    leftPadding: Theme.space
    rightPadding: Theme.space
    color: dark ? Theme.textOnDark : Theme.text
    onTextEdited: returnChange()

    background: Rectangle {
        radius: field.radius
        color: field.dark ? "#1FFFFFFF" : field.enabled ? Theme.surface : Theme.background
        border.color: field.activeFocus ? Theme.brand : field.dark ? Theme.darkDivider : Theme.outline
        border.width: (field.activeFocus ? 1.5 : 1) * Theme.hairline
        border.pixelAligned: false
    }
}
