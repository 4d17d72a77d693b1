// The filled button for the main action of a page or a dialog.
import QtQuick

BasicButton {
    fillColor: down ? Theme.brandPressed : over ? Qt.darker(Theme.brand, 1.06) : Theme.brand
    labelColor: Theme.textOnBrand
    // Fades as one picture, so that nothing shows through from beneath.
    layer.enabled: !enabled
    layer.smooth: true
}
