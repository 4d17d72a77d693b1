// A drop-down list over `model` (texts, or records with a `label`). A pick raises `activated`; the owner then sets
// `currentIndex`, which the list never changes itself.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

T.AbstractButton {
    id: control

    property var model: []
    property int currentIndex: 0
    // Shown while no row is current.
    property string prompt
    property real cornerRadius: Theme.radius
    property bool borderVisible: true
    property color borderColor: Theme.outline
    property real borderAlpha: 1
    property bool dropShadowVisible: true
    readonly property bool open: _popUp !== null
    property Item _popUp: null

    signal activated(int index)

    function close() {
        if (!_popUp)
            return;
        // The focus must not vanish with the pop-up, or the back key would reach nobody.
        forceActiveFocus();
        _popUp.visible = false;
        _popUp.destroy();
        _popUp = null;
    }

    implicitWidth: 480
    implicitHeight: Theme.controlHeight
    leftPadding: Theme.space
    rightPadding: 96
    opacity: enabled ? 1 : Theme.disabledOpacity
    text: model?.[currentIndex]?.label ?? model?.[currentIndex] ?? ""
    Accessible.role: Accessible.ComboBox
    onClicked: _popUp = _popUp ?? popUpComponent.createObject(control) as Item
    onVisibleChanged: close()
    onEnabledChanged: close()

    background: DropDownListButtonSkin {
        radius: control.cornerRadius
        down: control.down
        open: control.open
    }

    contentItem: PlainLabel {
        text: control.text || control.prompt
        color: control.text ? Theme.text : Theme.textHint
        elide: Text.ElideRight
    }

    Component {
        id: popUpComponent

        DropDownPopUp {
            // Above everything in the window, where no page or list clips it.
            parent: control.Window.contentItem as Item
            anchors.fill: parent
            z: 1000
            anchorItem: control
            model: control.model
            currentIndex: control.currentIndex
            radius: control.cornerRadius
            borderColor: Qt.alpha(control.borderColor, control.borderVisible ? control.borderAlpha : 0)
            dropShadowVisible: control.dropShadowVisible
            onDismissed: control.close()
            onPicked: index => {
                control.close();
                control.activated(index);
            }
        }
    }
}
