// What the one-line inputs share: their settings, and giving up the focus on Enter or when the keyboard closes.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

T.TextField {
    id: field

    property string prompt
    // The characters that may be typed, as the inside of a character class: "0-9", "a-zA-Z0-9_", "^ ".
    property string restrict
    // 0 for no limit.
    property int maxChars: 0
    property bool displayAsPassword: false
    // "default", "number", "phone", "email" or "url".
    property string softKeyboardType: "default"

    readonly property RegularExpressionValidator _restriction: RegularExpressionValidator {
        regularExpression: new RegExp(field.restrict ? `[${field.restrict}]*` : ".*")
    }

    // The user has edited the text; setting `text` from code does not count.
    signal returnChange

    implicitWidth: 480
    implicitHeight: Theme.controlHeight
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled ? 1 : Theme.disabledOpacity
    color: Theme.text
    placeholderText: prompt
    placeholderTextColor: Theme.textHint
    selectionColor: Qt.alpha(Theme.brand, 0.25)
    selectedTextColor: color
    selectByMouse: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    maximumLength: maxChars > 0 ? maxChars : 32767
    echoMode: displayAsPassword ? TextInput.Password : TextInput.Normal
    passwordCharacter: "•"
    validator: restrict ? _restriction : null
    inputMethodHints: {
        switch (softKeyboardType) {
        case "number":
            return Qt.ImhDigitsOnly;
        case "phone":
            return Qt.ImhDialableCharactersOnly;
        case "email":
            return Qt.ImhEmailCharactersOnly;
        case "url":
            return Qt.ImhUrlCharactersOnly;
        default:
            return Qt.ImhNone;
        }
    }

    cursorDelegate: TextCursor {
        visible: field.cursorVisible && !field.readOnly && field.selectedText === ""
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            InputMethod.commit();
            field.focus = false;
            InputMethod.hide();
        }
    }

    Connections {
        function onVisibleChanged() {
            if (!InputMethod.visible)
                field.focus = false;
        }

        target: InputMethod
        enabled: field.activeFocus
    }

    PlainLabel {
        x: field.leftPadding
        y: field.topPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height - field.topPadding - field.bottomPadding
        visible: field.length === 0 && field.preeditText === ""
        text: field.placeholderText
        font: field.font
        color: field.placeholderTextColor
        horizontalAlignment: field.effectiveHorizontalAlignment
        elide: Text.ElideRight
    }
}
