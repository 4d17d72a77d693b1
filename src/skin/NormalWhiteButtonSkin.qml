// The quiet white button, for a secondary action.
import QtQuick
import Pavilo.Skin

BasicButton {
    fillColor: down ? BrandColors.buttonText : up ? "#FFFFFF" : Theme.background
    strokeColor: down ? fillColor : Theme.outline
    labelColor: down ? "#FFFFFF" : up ? "#898989" : Theme.textSecondary
}
