// The page that is shown, the tab bar beneath it, and the slide from one page to the next.
import QtQuick
import Pavilo.Skin
import Pavilo.Shell

FocusScope {
    id: host

    required property Navigator navigator
    readonly property bool sliding: slide.running
    // From 1 (a push begins) or -1 (a pop begins) to 0.
    property real _offset: 0
    property int _direction: 0
    property bool _vertical: false

    function _showPage() {
        const page = navigator.page;
        if (!page) {
            view.source = "";
            return;
        }
        if (_direction > 0)
            _vertical = page.slidesVertically;
        tabBar.visible = page.tabBarVisible;
        view.setSource(page.view, {
                "page": page
            });
        if (_direction !== 0)
            slide.start();
    }

    Component.onCompleted: _showPage()

    Connections {
        function onPageAboutToChange(transition: int) {
            slide.stop();
            const slides = transition !== Navigator.None && previous.take();
            host._direction = !slides ? 0 : transition === Navigator.Push ? 1 : -1;
            host._offset = host._direction;
            host._vertical = host.navigator.page?.slidesVertically ?? false;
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
        property: "_offset"
        to: 0
        duration: 240
        easing.type: Easing.OutCubic
        onStopped: previous.release()
    }

    // The picture is dropped when the screen turns with the page: it would be stretched.
    onWidthChanged: slide.complete()

    WindowSnapshot {
        id: previous

        x: host._vertical ? 0 : (host._offset - host._direction) * host.width
        y: host._vertical ? (host._offset - host._direction) * host.height : 0
        width: host.width
        height: host.height
        visible: host.sliding
    }

    Item {
        x: host._vertical ? 0 : host._offset * host.width
        y: host._vertical ? host._offset * host.height : 0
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
