// Artwork from the assets or a picture from the network, loaded at the size it is shown. Give it a width and a
// height, or a height and `autoWidth`. With `radius` or `circle` it is cropped to fill.
import QtQuick

Item {
    id: picture

    property url source
    // Shown while `source` is empty, loading or broken.
    property url fallback
    property bool circle: false
    property real radius: circle ? Math.min(width, height) / 2 : 0
    property int fillMode: Image.PreserveAspectFit
    property bool autoWidth: false
    property bool asynchronous: true
    property alias cache: image.cache
    readonly property int status: image.status

    readonly property int _pixelWidth: autoWidth ? 0 : Math.ceil(width * Theme.rasterScale)
    readonly property int _pixelHeight: Math.ceil(height * Theme.rasterScale)

    function _address(url: url): string {
        const address = String(url);
        if (!address || _pixelHeight <= 0 || (_pixelWidth <= 0 && !autoWidth))
            return "";
        if (radius <= 0)
            return address;
        const fraction = Math.min(0.5, radius / Math.min(width, height));
        try {
            return `image://rounded/${fraction.toFixed(3)}/${encodeURIComponent(address)}`;
        } catch (halfACharacter) {
            return "";
        }
    }

    implicitWidth: autoWidth && image.implicitHeight > 0 ? height * image.implicitWidth / image.implicitHeight : 0

    Image {
        anchors.fill: parent
        visible: image.status !== Image.Ready
        fillMode: image.fillMode
        sourceSize.width: picture._pixelWidth
        sourceSize.height: picture._pixelHeight
        source: picture._address(picture.fallback)
    }

    Image {
        id: image

        anchors.fill: parent
        asynchronous: picture.asynchronous
        fillMode: picture.radius > 0 ? Image.Stretch : picture.fillMode
        sourceSize.width: picture._pixelWidth
        sourceSize.height: picture._pixelHeight
        source: picture._address(picture.source)
    }
}
