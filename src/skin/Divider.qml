// A hairline between rows or sections. It fills a column layout's width; elsewhere give it a width.
import QtQuick
import QtQuick.Layouts

Rectangle {
    implicitHeight: Theme.hairline
    color: Theme.divider
    Layout.fillWidth: true
}
