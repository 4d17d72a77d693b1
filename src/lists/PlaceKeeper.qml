// Lies over a list of KeyedRows and keeps the row that the user last touched where it is when an update moves rows
// around it, so that the next tap lands on the same record. The view itself would keep only its topmost row.
import QtQuick

Item {
    id: keeper

    required property ListView view
    // Where the finger last came down or the wheel was turned, in the view; before that, its top.
    property point touched: Qt.point(0, 0)
    property string _key
    property real _offset: 0

    function _remember() {
        view.forceLayout();
        const y = touched.y < view.height ? touched.y : 0;
        let row = view.indexAt(view.width / 2, view.contentY + y);
        if (row < 0)
            row = view.indexAt(view.width / 2, view.contentY);
        const item = row < 0 ? null : view.itemAtIndex(row);
        _key = item ? view.model.keyAt(row) : "";
        _offset = item ? item.y - view.contentY : 0;
    }

    function _restore() {
        const row = _key === "" || view.moving ? -1 : view.model.rowOf(_key);
        _key = "";
        if (row < 0)
            return;
        view.forceLayout();
        if (!view.itemAtIndex(row))
            view.positionViewAtIndex(row, ListView.Contain);
        const item = view.itemAtIndex(row);
        if (!item)
            return;
        const first = view.originY - view.topMargin;
        const last = Math.max(first, view.originY + view.contentHeight + view.bottomMargin - view.height);
        view.contentY = Math.max(first, Math.min(item.y - _offset, last));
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
