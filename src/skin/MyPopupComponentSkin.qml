// The card of every popup: a title, its children in a column layout, and `buttons` in a row of equal shares.
// It swallows the taps on it; the popup layer supplies the dimmed screen behind.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

T.Pane {
    id: card

    property string title
    // Shows a close button in the corner, which raises closeClicked.
    property bool closable: false
    property bool opened: true
    // The card grows beyond this rather than cut its content off.
    property real minimumHeight: 0
    default property alias content: contentGroup.data
    property alias buttons: buttonRow.data

    signal closeClicked

    implicitWidth: Theme.dialogWidth
    implicitHeight: Math.max(minimumHeight, chrome.implicitHeight + topPadding + bottomPadding)
    padding: Theme.spaceLarge
    topPadding: 60
    spacing: Theme.spaceSmall
    visible: opened
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Rectangle {
        radius: Theme.radiusLarge
        color: Theme.surface
    }

    IconButton {
        objectName: "closeButton"
        // On the card itself: inside the background it would lie beneath the card, which swallows every press.
        parent: card
        x: card.width - width - Theme.spaceSmall
        y: 34
        visible: card.closable
        size: 112
        icon.name: card.closable ? "close" : ""
        color: Theme.textSecondary
        onClicked: card.closeClicked()
    }

    contentItem: ColumnLayout {
        id: chrome

        spacing: 0

        PlainLabel {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spaceLarge
            Layout.leftMargin: card.closable ? 96 : 0
            Layout.rightMargin: card.closable ? 96 : 0
            visible: card.title !== "" || card.closable
            text: card.title
            font.pixelSize: Theme.fontSubtitle
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }

        ColumnLayout {
            id: contentGroup

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            spacing: card.spacing
        }

        RowLayout {
            id: buttonRow

            Layout.topMargin: visibleChildren.length > 0 ? Theme.spaceLarge : 0
            Layout.fillHeight: false
            spacing: Theme.spaceSmall
            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i) {
                    children[i].Layout.fillWidth = true;
                    children[i].Layout.preferredWidth = 1;
                }
            }
        }
    }
}
