#pragma once

#include "lists/RowModel.h"
#include "lists/WatchPolicy.h"
#include "model/ChannelInfo.h"

namespace pavilo {

struct Services;

/// A row of a live list: a channel, or the banner.
struct LiveRow {
    /// What ChannelRow.qml draws, for the live tab or for the room.
    static RowModel<LiveRow>::Roles roles(Services& services, WatchSource source);

    /// A media code never reads "banner".
    QString key() const { return banner ? QStringLiteral("banner") : channelObj.idx; }

    ChannelInfo channelObj;
    bool banner = false;
};

} // namespace pavilo
