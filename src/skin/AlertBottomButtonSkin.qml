// The only button of a dialog's button row.
import QtQuick

OutlinedButton {
}
