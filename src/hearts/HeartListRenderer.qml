// One sticker of the heart popup.
import QtQuick
import QtQuick.Templates as T
import Pavilo.Skin

T.Button {
    id: row

    required property string num
    required property url img
    property bool selected: false

    implicitWidth: 220
    hoverEnabled: true
    padding: Theme.spaceTiny
    text: `${num}개`

    background: Rectangle {
        radius: Theme.radius
        color: row.down || row.hovered || row.selected ? Theme.brandSoft : Theme.background
        border.color: Theme.brand
        border.width: row.down || row.selected ? 1.5 * Theme.hairline : 0
        border.pixelAligned: false
    }

    contentItem: Item {
        Picture {
            width: parent.width
            height: caption.y
            source: row.img
            fallback: "qrc:/assets/catalogue/chatHeartBasic.svg"
        }

        PlainLabel {
            id: caption

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            text: row.text
            color: row.selected ? Theme.brand : Theme.textSecondary
            font.pixelSize: Theme.fontTiny
            font.bold: true
        }
    }
}
