// The live tab.
import QtQuick
import Pavilo.Skin
import Pavilo.Shell

Rectangle {
    required property Page page

    color: Theme.background

    TitleBar {
        width: parent.width
        logo: "qrc:/assets/brand/logo_white.svg"
        navigationIcon: ""
    }
}
