// The outlined look that NormalButtonSkin and the five Alert skins share.
import QtQuick
import Pavilo.Skin

BasicButton {
    property color accent: BrandColors.alertButtonText
    property color pressedFill: BrandColors.alertButtonOver

    fillColor: down ? pressedFill : Theme.surface
    strokeColor: down ? pressedFill : accent
    labelColor: down ? "#FFFFFF" : up ? accent : Theme.text
}
