// The application's tab bar. `model` holds records of `label`, `icon` and optionally `selectedIcon` (addresses).
// Every tap raises `activated`; the owner decides whether `currentIndex` follows.
import QtQuick

SegmentedBar {
    id: bar

    property color chromeColor: Theme.surface
    property real backgroundAlpha: 1

    function _shade(lightenedBy: real): color {
        const lighten = channel => Math.floor(255 * channel + 255 * (1 - channel) * lightenedBy + 0.001) / 255;
        return Qt.rgba(lighten(chromeColor.r), lighten(chromeColor.g), lighten(chromeColor.b), backgroundAlpha);
    }

    implicitWidth: 1080
    implicitHeight: Theme.tabBarHeight
    reactivates: true
    color: "white"
    middleButton: TabbedViewNavigatorTabBarTabSkin {
    }
    gradient: Gradient {
        GradientStop {
            position: 0
            color: bar._shade(0.15)
        }

        GradientStop {
            position: 124.9 / 255
            color: bar._shade(0.1)
        }

        GradientStop {
            position: 125 / 255
            color: bar._shade(0)
        }

        GradientStop {
            position: 1
            color: bar._shade(0)
        }
    }

    Divider {
        width: parent.width
        opacity: bar.backgroundAlpha
    }
}
