// The built-in cursor is one design pixel wide, and vanishes when the screen is scaled down.
import QtQuick

Rectangle {
    width: 2 * Theme.hairline
    color: Theme.brand
}
