// Takes the keyboard and reports Enter when it is released. A key that was already down when the popup opened does
// not count, so the Enter that raised a question never answers it.
import QtQuick

Item {
    property bool _down: false

    signal confirmed

    function _isEnter(key: int): bool {
        return key === Qt.Key_Return || key === Qt.Key_Enter;
    }

    focus: true
    Keys.onPressed: event => {
        if (_isEnter(event.key) && !event.isAutoRepeat)
            _down = true;
    }
    Keys.onReleased: event => {
        if (_isEnter(event.key) && !event.isAutoRepeat && _down)
            confirmed();
    }
}
