// One row of the list choice.
import QtQuick
import Pavilo.Skin

BasicButton {
    fillColor: down ? Theme.brand : over ? Theme.brandSoft : "transparent"
    labelColor: down ? "#FFFFFF" : Theme.text
    font.bold: false
}
