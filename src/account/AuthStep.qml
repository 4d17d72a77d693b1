// One step of the verification: its number and title, and once it is reached, its children beneath them.
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin

ColumnLayout {
    id: section

    required property int number
    required property int current
    property alias title: heading.text
    default property alias fields: body.data

    Layout.fillWidth: true
    spacing: Theme.spaceSmall

    RowLayout {
        spacing: 18

        Tag {
            text: section.number
            color: section.current >= section.number ? Theme.brand : Theme.outline
        }

        PlainLabel {
            id: heading

            Layout.fillWidth: true
            color: section.current >= section.number ? Theme.text : Theme.textHint
            font.bold: true
        }
    }

    GridLayout {
        id: body

        visible: section.current >= section.number
        columns: 2
        rowSpacing: Theme.spaceSmall
        columnSpacing: Theme.spaceSmall
    }
}
