// Lies over a list of KeyedRows and keeps the row that the user last touched where it is when an update moves rows
// around it, so that the next tap lands on the same record. The view itself would keep only its topmost row, and
// would hide a row that comes in above it at the very top.
import QtQuick

Item {
    id: keeper

    required property ListView view
    // Where the finger last came down or the wheel was turned, in the view; before that, its top.
    property point touched: Qt.point(0, 0)
    property string _key
    property int _copy: 0
    property real _offset: 0
    property bool _atTop: false

    function _top() {
        return view.originY - view.topMargin;
    }

    function _remember() {
        view.forceLayout();
        // At the very top, whatever comes first is to be seen, rows that come in above included.
        _atTop = view.contentY <= _top() + 0.5;
        const y = touched.y < view.height ? touched.y : 0;
        let row = view.indexAt(view.width / 2, view.contentY + y);
        if (row < 0)
            row = view.indexAt(view.width / 2, view.contentY);
        const item = row < 0 ? null : view.itemAtIndex(row);
        _key = item ? view.model.keyAt(row) : "";
        _copy = item ? view.model.copyAt(row) : 0;
        _offset = item ? item.y - view.contentY : 0;
    }

    function _restore() {
        const key = _key;
        _key = "";
        if (view.moving)
            return;
        view.forceLayout();
        if (_atTop) {
            view.contentY = _top();
            return;
        }
        const row = key === "" ? -1 : view.model.rowOf(key, _copy);
        if (row < 0)
            return;
        if (!view.itemAtIndex(row))
            view.positionViewAtIndex(row, ListView.Contain);
        const item = view.itemAtIndex(row);
        if (!item)
            return;
        const last = Math.max(_top(), view.originY + view.contentHeight + view.bottomMargin - view.height);
        view.contentY = Math.max(_top(), Math.min(item.y - _offset, last));
    }

    anchors.fill: parent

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
        }

        target: keeper.view.model
    }
}
