// Scrolls a view by a fixed step for each notch of the wheel; Flickable's own step is tiny in design pixels.
// A horizontal view follows the ordinary wheel too. Declare it inside the view.
import QtQuick

WheelHandler {
    required property Flickable view
    property bool horizontal: false
    readonly property real step: 300

    // The wheel has moved the view; a turn that it does not move, sideways or past an end, is none. The pointer was
    // at that point of the view.
    signal scrolled(point at)

    function _clamped(position: real, first: real, range: real): real {
        return Math.max(first, Math.min(position, first + range));
    }

    target: null
    enabled: view.interactive
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: event => {
        const distance = -step * event.angleDelta.y / 120;
        if (distance === 0)
            return;
        // In a flickable, the handler sits on its content.
        const at = view.mapFromItem(parent, point.position);
        view.cancelFlick();
        const before = horizontal ? view.contentX : view.contentY;
        if (horizontal)
            view.contentX = _clamped(view.contentX + distance, view.originX - view.leftMargin, view.contentWidth + view.leftMargin + view.rightMargin - view.width);
        else
            view.contentY = _clamped(view.contentY + distance, view.originY - view.topMargin, view.contentHeight + view.topMargin + view.bottomMargin - view.height);
        if ((horizontal ? view.contentX : view.contentY) !== before)
            scrolled(at);
    }
}
