// The segment look of the top-menu and popup bars: a tinted face that turns white when it is lit.
import QtQuick
import Pavilo.Skin

Segment {
    id: segment

    property real cornerRadius: 20
    property color labelColor: Theme.text
    property bool outlined: true
    readonly property bool ringed: selected || down

    horizontalPadding: Theme.spaceTiny
    font.pixelSize: 39

    background: Rectangle {
        radius: segment.cornerRadius
        // The theme face is softened, so that one label colour reads on it and on white.
        color: segment.lit ? "#FFFFFF" : Qt.tint(BrandColors.topMenuBarButton, "#EEFFFFFF")
        border.pixelAligned: false
        border.width: (segment.ringed ? 2 : segment.outlined ? 1 : 0) * Theme.hairline
        border.color: segment.ringed ? BrandColors.topMenuBar : Qt.tint(BrandColors.topMenuBarLine, "#D0FFFFFF")
    }

    contentItem: PlainLabel {
        text: segment.text
        font: segment.font
        color: segment.labelColor
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontTiny
        elide: Text.ElideRight
    }
}
