// The vertical scroll bar: T.ScrollBar.vertical: VScrollBarSkin {}
import QtQuick

BasicScrollBar {
    implicitWidth: 8 + leftPadding + rightPadding
    implicitHeight: 35
    padding: 6
    orientation: Qt.Vertical
    minimumSize: Math.min(1, 72 / Math.max(1, height))
}
