// The half-transparent white button, for tinted backgrounds.
import QtQuick
import Pavilo.Skin

BasicButton {
    fillColor: Qt.alpha(Theme.surface, down ? 1 : up ? 0.5 : 0.8)
    strokeColor: Theme.outline
    labelColor: down ? BrandColors.buttonText : up ? "#898989" : Theme.textSecondary
}
