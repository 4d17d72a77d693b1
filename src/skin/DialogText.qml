// The centred, wrapping message of a dialog.
import QtQuick
import QtQuick.Layouts

PlainLabel {
    Layout.fillWidth: true
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    lineHeight: 1.25
}
