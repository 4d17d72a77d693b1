// An entry of the side menu. Once tapped, it stays highlighted.
import QtQuick
import Pavilo.Skin

MenuRow {
    id: row

    required property string image
    required property string title
    required property string link
    required property int index

    implicitHeight: Theme.rowHeight
    icon.name: image
    text: title
    onClicked: {
        lit = true;
        fillColor = Theme.brandSoft;
    }

    Divider {
        width: row.width
        visible: row.index > 0
        color: Qt.alpha("black", 0.15)
    }
}
