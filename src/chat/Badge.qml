// A catalogue picture in a row. Lighter than Picture, as a busy chat changes hundreds of them a second.
import QtQuick
import Pavilo.Skin

Image {
    width: height
    height: 48
    fillMode: Image.PreserveAspectFit
    sourceSize.height: Math.ceil(height * Theme.rasterScale)
}
