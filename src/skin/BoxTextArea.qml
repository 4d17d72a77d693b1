// A text of several lines inside a box, which scrolls when it is full.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

Rectangle {
    id: box

    property alias text: area.text
    property string prompt

    implicitWidth: 480
    implicitHeight: 360
    radius: Theme.radius
    color: Theme.surface
    border.color: area.activeFocus ? Theme.brand : Theme.outline
    border.width: (area.activeFocus ? 1.5 : 1) * Theme.hairline
    border.pixelAligned: false

    Flickable {
        anchors.fill: parent
        anchors.margins: Theme.spaceTiny
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        T.TextArea.flickable: T.TextArea {
            id: area

            padding: Theme.spaceSmall
            topPadding: Theme.spaceTiny
            bottomPadding: Theme.spaceTiny
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.text
            selectionColor: Qt.alpha(Theme.brand, 0.25)
            selectedTextColor: color
            selectByMouse: true
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            cursorDelegate: TextCursor {
                visible: area.cursorVisible && area.selectedText === ""
            }

            PlainLabel {
                x: area.leftPadding
                y: area.topPadding
                visible: area.length === 0 && area.preeditText === ""
                text: box.prompt
                color: Theme.textHint
            }
        }
    }
}
