// The outlined look that NormalButtonSkin and the five Alert skins share.
import QtQuick
import Pavilo.Skin

BasicButton {
    property color accent: BrandColors.alertButtonText
    property color pressedFill: BrandColors.alertButtonOver

    fillColor: down ? pressedFill : Theme.surface
    strokeColor: down ? pressedFill : accent
    // The pointer that tapped a row often rests where a prompt then puts its cancel. No finger could: hovering
    // leaves the label as it is.
    labelColor: down ? "#FFFFFF" : enabled ? accent : Theme.text
}
