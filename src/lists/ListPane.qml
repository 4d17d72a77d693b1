// A list with its busy indicator and its look for an empty result. The look goes beneath the rows that there are
// still, such as a banner.
import QtQuick
import Pavilo.Skin

Item {
    id: pane

    property alias model: view.model
    property alias delegate: view.delegate
    property bool busy: false
    property alias loadingAnimation: indicator.selvo
    property bool notResult: false
    property alias emptyPicture: emptyState.picture
    property alias emptyText: emptyState.text
    property alias dark: emptyState.dark
    // For a page that keeps where its rows stood while it is not shown.
    property alias startPlace: place.start
    property alias tellsPlace: place.tellsPlace

    signal placeMoved(string key, int copy, real offset)

    ScrollList {
        id: view

        objectName: "rows"
        anchors.fill: parent
        // The current row would be kept alive wherever the list is scrolled to.
        currentIndex: -1
        onWheelScrolled: at => place.touched = at
    }

    PlaceKeeper {
        id: place

        parent: view
        view: view
        onPlaceMoved: (key, copy, offset) => pane.placeMoved(key, copy, offset)
    }

    Item {
        id: belowRows

        y: Math.max(0, Math.min(view.originY + view.contentHeight - view.contentY, pane.height))
        width: pane.width
        height: pane.height - y

        EmptyState {
            id: emptyState

            anchors.centerIn: parent
            width: Math.min(840, parent.width)
            visible: pane.notResult && !pane.busy
            pictureSize: Math.min(360, belowRows.height / 2)
        }
    }

    BusyIndicator {
        id: indicator

        objectName: "busyIndicator"
        anchors.centerIn: parent
        visible: pane.busy
    }
}
