// A one-line input with a line under it; see FormTextInput for its settings.
import QtQuick

FormTextInput {
    id: field

    // Once this has been true, the field raises returnChange for good.
    property bool change: false
    property bool _reportsEdits: false

    leftPadding: 6
    rightPadding: 6
    onChangeChanged: _reportsEdits = true
    onTextEdited: {
        if (_reportsEdits)
            returnChange();
    }

    background: Item {
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: (field.activeFocus ? 2 : 1) * Theme.hairline
            color: field.activeFocus ? Theme.brand : Theme.outline
        }
    }
}
