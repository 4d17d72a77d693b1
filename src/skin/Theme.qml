// Colours, type scale and measures of every screen, in design pixels (1080 wide; 1 dp is 3 px).
pragma Singleton
import QtQuick
import Pavilo.Skin

QtObject {
    // Device pixels per design pixel; the window keeps it up to date.
    property real pixelRatio: 0.45
    // Pictures are drawn at twice their size, as they seldom land on whole pixels, and in steps, so that resizing
    // the window does not reload them at every move.
    readonly property real rasterScale: Math.max(0.25, Math.round(pixelRatio * 8) / 4)
    // The thinnest line that never drops out: a whole number of device pixels.
    readonly property real hairline: Math.max(1, Math.floor(pixelRatio * 2)) / pixelRatio

    readonly property color brand: BrandColors.normalText
    readonly property color brandPressed: Qt.darker(brand, 1.18)
    readonly property color brandSoft: Qt.tint(surface, Qt.alpha(brand, 0.08))

    readonly property color surface: "#FFFFFF"
    readonly property color background: "#F4F5F7"
    readonly property color pressed: "#EEEEEE"
    readonly property color divider: "#ECEDF0"
    readonly property color outline: "#D5D7DD"
    readonly property color scrim: "#99000000"

    readonly property color text: "#1F2024"
    readonly property color textSecondary: "#666A73"
    readonly property color textHint: "#9A9EA7"
    readonly property color textOnBrand: "#FFFFFF"

    // The room: panels beside the video, and translucent plates over it.
    readonly property color darkSurface: "#202124"
    readonly property color darkRaised: "#34363B"
    readonly property color darkDivider: "#26FFFFFF"
    readonly property color overVideo: "#80000000"
    readonly property color textOnDark: "#FFFFFF"
    readonly property color textOnDarkSecondary: "#B4B7BF"

    readonly property color danger: "#E5383B"
    readonly property color success: "#17B26A"
    readonly property color gold: "#FFB300"

    readonly property real disabledOpacity: 0.5

    readonly property string fontFamily: "Roboto"
    readonly property int fontTiny: 30
    readonly property int fontCaption: 36
    readonly property int fontBody: 42
    readonly property int fontSubtitle: 48
    readonly property int fontTitle: 54
    readonly property int fontHeadline: 72

    readonly property int spaceTiny: 12
    readonly property int spaceSmall: 24
    readonly property int space: 36
    readonly property int spaceLarge: 48
    readonly property int spaceHuge: 72
    readonly property int pageMargin: 48

    readonly property int radiusSmall: 12
    readonly property int radius: 24
    readonly property int radiusLarge: 48

    readonly property int iconSmall: 48
    readonly property int iconSize: 72
    readonly property int controlHeightSmall: 96
    readonly property int controlHeight: 132
    readonly property int rowHeight: 156
    readonly property int titleBarHeight: 156
    readonly property int tabBarHeight: 168
    readonly property int dialogWidth: 912
}
