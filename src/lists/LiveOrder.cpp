/*
 * Orders the channels of a live list by a weight of three parts. Each weight is worked out once
 * and sorted beside a pointer into the by-value argument, from which the records are then moved
 * out in their final order.
 */
#include "lists/LiveOrder.h"

#include "model/EventRanking.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace pavilo {
namespace {

struct Weight {
    qint64 topRank;
    bool listUp;
    double last;

    // Compares the fields in the order of their declaration, so that order is the sort precedence.
    auto operator<=>(const Weight&) const = default;
};

double valueOf(const ChannelInfo& channel, SortKey key)
{
    if (key == SortKey::Users)
        return channel.users;
    const double value = key == SortKey::Popular ? channel.popular : channel.createTime;
    return std::isnan(value) ? 0 : value; // NaN has no place in an order.
}

} // namespace

QList<ChannelInfo> sortChannelList(QList<ChannelInfo> channels, const EventRanking& ranking, SortKey key)
{
    QHash<QString, qint64> topRanks;
    // Rank 1 weighs 4 and rank 4 weighs 1; a caster without a rank gets 0.
    for (const EventRanking::Entry& entry : ranking.topRank)
        topRanks.insert(entry.userIdx, qint64{5} - entry.rank);

    // The records are large, so they are moved only once.
    using Weighted = std::pair<Weight, ChannelInfo*>;
    std::vector<Weighted> order;
    order.reserve(channels.size());
    for (ChannelInfo& channel : channels) {
        const bool listUp = channel.listUp == u"Y" && channel.isLive == u"Y";
        order.push_back({{topRanks.value(channel.casterIdx), listUp, valueOf(channel, key)}, &channel});
    }
    // Highest weight first. Channels of equal weight keep the order they came in.
    std::ranges::stable_sort(order, std::greater{}, &Weighted::first);

    QList<ChannelInfo> sorted;
    sorted.reserve(channels.size());
    for (const Weighted& weighted : order)
        sorted.append(std::move(*weighted.second));
    return sorted;
}

} // namespace pavilo
