// One button of a SegmentedBar, without a look.
import QtQuick
import QtQuick.Templates as T

T.AbstractButton {
    property var record
    property bool selected: false
    // Hovered, pressed or selected: the states in which a segment stands out.
    readonly property bool lit: selected || down || (enabled && hovered)

    text: record?.label ?? record ?? ""
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    Accessible.role: Accessible.PageTab
}
