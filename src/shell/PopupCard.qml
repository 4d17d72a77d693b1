// The root of a popup's view. The popup layer keeps `screenSize` up to date, so a turned phone resizes the card.
import QtQuick
import Pavilo.Skin

MyPopupComponentSkin {
    property size screenSize
    readonly property bool turned: screenSize.width > screenSize.height

    focus: true
}
