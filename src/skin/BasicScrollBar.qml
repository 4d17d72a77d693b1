// What the two scroll bars share: only a thumb, shown while the view moves or the pointer is on the bar.
import QtQuick
import QtQuick.Templates as T

T.ScrollBar {
    id: bar

    hoverEnabled: true
    visible: size > 0 && size < 1
    opacity: !active ? 0 : enabled ? 1 : Theme.disabledOpacity

    contentItem: ScrollBarThumbButtonSkin {
        lit: bar.hovered || bar.pressed
    }
}
