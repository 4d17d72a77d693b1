// The ground of the room's chat panel. Over video, give it a translucent `color`.
import QtQuick

Rectangle {
    color: Theme.darkSurface
    opacity: enabled ? 1 : Theme.disabledOpacity
}
