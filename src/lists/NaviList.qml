// An entry of the side menu. Once tapped, it stays highlighted.
import QtQuick
import Pavilo.Skin

MenuRow {
    id: row

    required property var modelData
    required property int index
    readonly property string link: modelData.link

    implicitHeight: Theme.rowHeight
    icon.name: modelData.image
    text: modelData.title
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
