// An icon button in the colours of the title bar.
import QtQuick

IconButton {
    color: Theme.textOnBrand
}
