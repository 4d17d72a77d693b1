// The horizontal scroll bar, a mere line: T.ScrollBar.horizontal: HScrollBarSkin {}
import QtQuick

BasicScrollBar {
    implicitWidth: 35
    height: 1
    orientation: Qt.Horizontal
    minimumSize: Math.min(1, 22 / Math.max(1, width))
}
