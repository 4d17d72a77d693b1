#pragma once

#include "model/ChannelInfo.h"

namespace pavilo {

struct EventRanking;

/// The last sort key of a live list, in the order of the sort bar.
enum class SortKey { Popular, CreateTime, Users };

/// The event's top broadcasters first, then those who bought the list-up item, then by the key.
QList<ChannelInfo> sortChannelList(QList<ChannelInfo> channels, const EventRanking& ranking, SortKey key);

} // namespace pavilo
