// The list of chat lines.
import QtQuick
import QtQuick.Layouts

ScrollList {
    implicitWidth: 112
    Layout.minimumWidth: 112
}
