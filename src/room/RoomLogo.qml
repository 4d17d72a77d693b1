// The edition's logo on the picture. That of "selvo" makes a short entrance whenever it appears.
import QtQuick
import Pavilo.Skin

Picture {
    id: logo

    property bool selvo: false

    width: 195
    height: 57
    source: selvo ? "qrc:/assets/brand/logo_selvo.svg" : "qrc:/assets/brand/logo_white.svg"
    opacity: 0.9

    NumberAnimation on scale {
        running: logo.selvo && logo.visible
        alwaysRunToEnd: true
        from: 0.3
        to: 1
        duration: 900
        easing.type: Easing.OutElastic
    }
}
