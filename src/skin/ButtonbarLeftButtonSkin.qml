// The popup bar's first segment: no outline, and a label that takes the theme colour when lit.
import QtQuick
import Pavilo.Skin

MenuSegment {
    outlined: false
    labelColor: lit ? BrandColors.buttonText : Theme.textOnBrand
}
