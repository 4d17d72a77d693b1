// Lets rows load their thumbnails one at a time, so that the broadcast keeps the bandwidth.
import QtQuick
import Pavilo.Lists

Timer {
    // The first is loading, the others wait.
    property var rows: []

    function add(row: ChannelRow) {
        rows.push(row);
        start();
    }

    function remove(row: ChannelRow) {
        rows = rows.filter(other => other !== row);
        start();
    }

    // A row that a reload has given another picture waits for its turn again.
    function again(row: ChannelRow) {
        rows = rows.filter(other => other !== row);
        row.thumbnailHeld = true;
        add(row);
    }

    interval: 0
    onTriggered: {
        for (; rows.length > 0; rows.shift()) {
            rows[0].thumbnailHeld = false;
            if (rows[0].thumbnailStatus === Image.Loading)
                break;
        }
    }
}
