// Lies over a list of KeyedRows and keeps the row that the user last touched where it is when an update moves rows
// around it, so that the next tap lands on the same record. The view itself would keep only its topmost row, and
// would hide a row that comes in above it at the very top.
//
// For a page that is built anew on each return, it also starts the view at a place that the page kept, and tells the
// page where the view stands whenever that changes: by the row under the top of the view.
import QtQuick

Item {
    id: keeper

    required property ListView view
    // Where the finger last came down or the wheel was turned, in the view; before that, its top.
    property point touched: Qt.point(0, 0)
    // Where the view starts, as placeMoved told it before: {key, copy, offset}; none is the top.
    property var start: null
    property bool tellsPlace: false
    property var _place: _nowhere
    property bool _atTop: false
    property bool _started: false
    readonly property var _nowhere: ({
            "key": "",
            "copy": 0,
            "offset": 0
        })

    signal placeMoved(string key, int copy, real offset)

    function _top() {
        return view.originY - view.topMargin;
    }

    function _isAtTop() {
        return view.contentY <= _top() + 0.5;
    }

    // The row under that height of the view, or under its top.
    function _placeAt(y) {
        let row = view.indexAt(view.width / 2, view.contentY + y);
        if (row < 0)
            row = view.indexAt(view.width / 2, view.contentY);
        const item = row < 0 ? null : view.itemAtIndex(row);
        if (!item)
            return _nowhere;
        return {
            "key": view.model.keyAt(row),
            "copy": view.model.copyAt(row),
            "offset": item.y - view.contentY
        };
    }

    // Brings the row of that place back to where it stood, as far as the rows reach.
    function _goTo(place) {
        const row = place?.key ? view.model.rowOf(place.key, place.copy) : -1;
        if (row < 0)
            return;
        if (!view.itemAtIndex(row))
            view.positionViewAtIndex(row, ListView.Contain);
        const item = view.itemAtIndex(row);
        if (!item)
            return;
        const last = Math.max(_top(), view.originY + view.contentHeight + view.bottomMargin - view.height);
        view.contentY = Math.max(_top(), Math.min(item.y - place.offset, last));
    }

    function _remember() {
        view.forceLayout();
        // At the very top, whatever comes first is to be seen, rows that come in above included.
        _atTop = _isAtTop();
        _place = _placeAt(touched.y < view.height ? touched.y : 0);
    }

    function _restore() {
        const place = _place;
        _place = _nowhere;
        if (view.moving)
            return;
        view.forceLayout();
        if (_atTop)
            view.contentY = _top();
        else
            _goTo(place);
    }

    function _tell() {
        // A view on its way out is hidden first, and its page may be gone by the time its rows go.
        if (!tellsPlace || !_started || !view.visible)
            return;
        const place = _isAtTop() ? _nowhere : _placeAt(0);
        placeMoved(place.key, place.copy, place.offset);
    }

    anchors.fill: parent
    Component.onCompleted: {
        if (start?.key) {
            view.forceLayout();
            _goTo(start);
        }
        _started = true;
        _tell();
    }

    PointHandler {
        onActiveChanged: {
            if (active)
                keeper.touched = point.position;
        }
    }

    Connections {
        function onAboutToUpdate() {
            keeper._remember();
        }

        function onUpdated() {
            keeper._restore();
            keeper._tell();
        }

        target: keeper.view.model
    }

    Connections {
        function onContentYChanged() {
            keeper._tell();
        }

        target: keeper.view
        enabled: keeper.tellsPlace
    }
}
