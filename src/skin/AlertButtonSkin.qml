// An outlined button anywhere in a dialog.
import QtQuick

OutlinedButton {
}
