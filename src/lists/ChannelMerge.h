#pragma once

#include "model/ChannelInfo.h"

/// Joins the API's media list, which knows what a partner may show, with the application server's channel list, which
/// knows the broadcasts as they are now. The merged records carry their viewer counts as `shownViewers`
/// (lists/ViewerCount.h) raises them.
namespace pavilo::ChannelMerge {

/// The live lists' records.
QList<ChannelInfo> live(const QVariant& mediaList, const QVariant& channels, const QString& partnerCode);
/// The same while there is no application server to ask. Viewer counts are not raised.
QList<ChannelInfo> fromMediaListAlone(const QVariant& mediaList, const QString& partnerCode);
/// The favourites' records, which take fewer fields from the media list, in the application server's order.
QList<ChannelInfo> favourites(const QVariant& mediaList, const QVariant& channels, const QString& partnerCode);

} // namespace pavilo::ChannelMerge
