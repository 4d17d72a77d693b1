// The thumb of a switch that is on: a ring on the theme colour.
import QtQuick
import Pavilo.Skin

ToggleThumbSkin {
    color: BrandColors.toggleButton
    iconName: "switch_icon_o"
}
