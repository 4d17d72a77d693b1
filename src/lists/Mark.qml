// A badge of the catalogue, as wide as it needs to be. Without a picture it takes no room.
import QtQuick
import Pavilo.Skin

Picture {
    height: 48
    width: implicitWidth
    autoWidth: true
    visible: String(source) !== ""
}
