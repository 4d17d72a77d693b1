#include "lists/ChannelMerge.h"

#include "lists/ViewerCount.h"
#include "model/Value.h"

#include <QMultiHash>

using namespace Qt::StringLiterals;

namespace pavilo::ChannelMerge {
namespace {

using value::at;
using value::text;

bool isListed(const QVariant& entry, const QString& partnerCode)
{
    return text(value::map(entry).value(u"view"_s + partnerCode + u"YN"_s)) == u"Y";
}

ChannelInfo merged(const QVariant& object, const QVariant& entry)
{
    ChannelInfo channel = ChannelInfo::buildChannelInfo(object);
    channel.title = text(at(entry, "title"));
    channel.titleMask = text(at(entry, "titleMask"));
    channel.channelThumbURL = text(at(entry, "imgThumbnail"));
    channel.screenType = text(at(entry, "screenType"));
    channel.deviceType = text(at(entry, "deviceType"));
    channel.users = shownViewers(channel.users, channel.userMax);
    return channel;
}

} // namespace

QList<ChannelInfo> live(const QVariant& mediaList, const QVariant& channels, const QString& partnerCode)
{
    QMultiHash<QString, QVariant> byCode;
    for (const QVariant& object : value::list(channels)) {
        if (const QString idx = text(at(object, "idx")); !idx.isEmpty())
            byCode.insert(idx, object);
    }

    QList<ChannelInfo> records;
    records.reserve(byCode.size());
    for (const QVariant& entry : value::list(mediaList)) {
        if (!isListed(entry, partnerCode))
            continue;
        for (const QVariant& object : byCode.values(text(at(entry, "code")))) {
            ChannelInfo& channel = records.emplace_back(merged(object, entry));
            channel.listUp = text(at(entry, "listupYN"));
            channel.userTotal = value::toInt(at(entry, "userTotal"));
            channel.serverApp = text(at(entry, "serverApp"));
            channel.encodeH264 = text(at(entry, "encodeH264"));
            channel.webPlayerUrl = text(at(entry, "webPlayerUrl"));
        }
    }
    return records;
}

QList<ChannelInfo> fromMediaListAlone(const QVariant& mediaList, const QString& partnerCode)
{
    QList<ChannelInfo> records;
    for (const QVariant& entry : value::list(mediaList)) {
        if (isListed(entry, partnerCode))
            records.append(ChannelInfo::buildChannelInfo(entry));
    }
    return records;
}

QList<ChannelInfo> favourites(const QVariant& mediaList, const QVariant& channels, const QString& partnerCode)
{
    const QVariantMap entries = value::map(mediaList);
    QList<ChannelInfo> records;
    for (const QVariant& object : value::list(channels)) {
        const QVariant entry = entries.value(text(at(object, "idx")));
        if (isListed(entry, partnerCode))
            records.append(merged(object, entry));
    }
    return records;
}

} // namespace pavilo::ChannelMerge
