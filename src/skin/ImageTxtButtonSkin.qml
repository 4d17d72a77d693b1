// A button that is only its text, and its icon if it has one: links and sort choices.
import QtQuick

BasicButton {
    compact: true
    horizontalPadding: Theme.spaceSmall
    font.bold: false
    labelColor: down ? "#000000" : up ? "#333333" : Theme.textSecondary
}
