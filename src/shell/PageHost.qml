// The page that is shown, the tab bar beneath it, and the slide from one page to the next.
import QtQuick
import Pavilo.Skin
import Pavilo.Shell

FocusScope {
    id: host

    required property Navigator navigator
    readonly property bool sliding: slide.running
    // Where the new page starts, in screens, and how much of its way it has still to go.
    property point _from
    property real _remaining: 0

    function _showPage() {
        const page = navigator.page;
        if (!page) {
            view.source = "";
            return;
        }
        tabBar.visible = page.tabBarVisible;
        view.setSource(page.view, {
                "page": page
            });
        if (_remaining > 0)
            slide.start();
    }

    Component.onCompleted: _showPage()

    Connections {
        function onPageAboutToChange(from: point) {
            slide.stop();
            host._from = from;
            host._remaining = (from.x !== 0 || from.y !== 0) && previous.take() ? 1 : 0;
        }

        function onPageChanged() {
            host._showPage();
        }

        target: host.navigator
    }

    Binding {
        target: host.Window.window
        property: "color"
        value: (view.item as GroundedView)?.ground ?? Theme.surface
    }

    NumberAnimation {
        id: slide

        target: host
        property: "_remaining"
        to: 0
        duration: 240
        easing.type: Easing.OutCubic
        onStopped: previous.release()
    }

    // The picture is dropped when the screen turns with the page: it would be stretched.
    onWidthChanged: slide.complete()

    WindowSnapshot {
        id: previous

        x: (host._remaining - 1) * host._from.x * host.width
        y: (host._remaining - 1) * host._from.y * host.height
        width: host.width
        height: host.height
        visible: host.sliding
    }

    Item {
        x: host._remaining * host._from.x * host.width
        y: host._remaining * host._from.y * host.height
        width: host.width
        height: host.height

        Loader {
            id: view

            objectName: "pageView"
            width: parent.width
            height: tabBar.visible ? tabBar.y : parent.height
            focus: true
        }

        TabbedViewNavigatorTabBarSkin {
            id: tabBar

            objectName: "tabBar"
            anchors.bottom: parent.bottom
            width: parent.width
            model: host.navigator.tabs
            currentIndex: host.navigator.selectedIndex
            onActivated: index => host.navigator.selectIndex(index)
        }
    }
}
