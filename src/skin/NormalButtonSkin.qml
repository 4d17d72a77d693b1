// The outlined button of pages.
import QtQuick
import Pavilo.Skin

OutlinedButton {
    accent: BrandColors.buttonText
    pressedFill: BrandColors.buttonText
}
