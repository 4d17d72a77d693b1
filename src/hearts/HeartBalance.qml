// The line that shows the hearts the user holds.
import QtQuick
import QtQuick.Layouts
import Pavilo.Skin

RowLayout {
    id: balance

    property string hearts

    spacing: Theme.spaceTiny

    Icon {
        name: "heart_filled"
        color: Theme.brand
        size: Theme.iconSmall
    }

    PlainLabel {
        Layout.fillWidth: true
        text: "보유 하트"
        color: Theme.textSecondary
        font.pixelSize: Theme.fontCaption
    }

    PlainLabel {
        objectName: "txtHaveHeart"
        text: `${balance.hearts}개`
        font.bold: true
    }
}
