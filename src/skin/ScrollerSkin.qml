// A scrolling page: set `contentHeight`, and size the content by the scroller's own width.
import QtQuick
import QtQuick.Templates as T

Flickable {
    id: view

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 9000
    flickDeceleration: 5000
    T.ScrollBar.vertical: VScrollBarSkin {
    }
    T.ScrollBar.horizontal: HScrollBarSkin {
    }

    WheelScroller {
        view: view
    }
}
