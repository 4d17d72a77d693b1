// The segment look of the top-menu and popup bars: a face of the theme colour that turns white when it is lit.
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
        // At rest the segment wears the theme colour; lit, it turns white.
        color: segment.lit ? "#FFFFFF" : BrandColors.topMenuBarButton
        border.pixelAligned: false
        border.width: (segment.ringed ? 2 : segment.outlined ? 1 : 0) * Theme.hairline
        border.color: segment.ringed ? BrandColors.topMenuBar : BrandColors.topMenuBarLine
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
