// A page's view whose background is the colour that the window is cleared with. That is far cheaper than filling
// rectangles, which counts on a page that is redrawn for every video frame.
import QtQuick

Item {
    property color ground: "white"
}
