// A field for an amount of hearts. Entering it empties it.
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin

BoxLineTextInput {
    id: field

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 120
    rightPadding: Theme.space + unit.width + Theme.spaceTiny
    horizontalAlignment: TextInput.AlignRight
    softKeyboardType: "number"
    maxChars: 10
    // Not the active focus, which also comes back after a message box.
    onFocusChanged: {
        if (focus)
            clear();
    }

    PlainLabel {
        id: unit

        x: field.width - width - Theme.space
        height: field.height
        text: "개"
        color: Theme.textSecondary
    }
}
