// The groove of the switch.
import QtQuick

Rectangle {
    radius: height / 2
    color: Theme.divider
}
