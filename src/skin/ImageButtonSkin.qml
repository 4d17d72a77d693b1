// A button that is only its picture (`icon.source`, `iconSize`); `text` is never drawn.
import QtQuick

BasicButton {
    display: BasicButton.IconOnly
    horizontalPadding: 0
    iconSize: Theme.iconSize
    background: null
}
