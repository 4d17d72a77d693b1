/*
 * Turns a channel record into the values that a row draws. roles() builds a table of functions
 * that the row model calls when a row's data is asked for, so marks and picture stamps follow the
 * current rankings and clock. The live tab differs from the other source in the thumbnail's stamp,
 * the caster's text and whether a count of 0 viewers is shown.
 */
#include "lists/LiveRow.h"

#include "lists/RowText.h"
#include "model/SourceManager.h"
#include "platform/Clock.h"
#include "services/APIManager.h"
#include "services/Services.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

// The type is part of the picture's name, so "fan" gives "thumb_icon_fan". The lock goes only to
// free channels with a password; otherwise the URL is empty.
QUrl typeMark(const ChannelInfo& channel)
{
    const QString& type = channel.channelType;
    if (type == u"fan" || type == u"charged" || type == u"direct")
        return SourceManager::image(u"thumb_icon_"_s + type);
    const bool locked = channel.isPwd == u"Y" || channel.isPwd == u"1" || channel.isPwd == u"true";
    return type == u"free" && locked ? SourceManager::image(u"thumb_icon_lock"_s) : QUrl();
}

QUrl rankMark(const QString& family, const EventRanking& ranking, const ChannelInfo& channel)
{
    QUrl mark;
    // The search runs to the end, so the last entry for a caster wins.
    for (const EventRanking::Entry& entry : ranking.bjRank) {
        if (entry.userIdx == channel.casterIdx)
            mark = SourceManager::image(family, entry.rank);
    }
    return mark;
}

QString startTime(const ChannelInfo& channel)
{
    // The test is written as a negated range so that NaN, which fails both comparisons, also gives
    // an empty text. The upper bound keeps llround() within range.
    constexpr double year10000 = 253402300800000;
    if (!(channel.createTime > 0 && channel.createTime < year10000))
        return {};
    return QDateTime::fromMSecsSinceEpoch(std::llround(channel.createTime)).toString(u"MM.dd HH:mm");
}

} // namespace

RowModel<LiveRow>::Roles LiveRow::roles(Services& services, WatchSource source)
{
    const bool onTab = source == WatchSource::LiveTab;
    // The role functions keep references to the rankings and the clock, so both must outlive the
    // model.
    const EventRanking& ranking = services.holders.event_ranking_data;

    const auto thumbnail = [onTab, &clock = services.clock](const ChannelInfo& channel) {
        // The stamp gets past the picture cache once a minute.
        const QString stamp = onTab ? u"&rand="_s + clock.now().toString(u"dHm") : QString();
        // The stamp starts with "&" because it follows the size fields in the query.
        return scaledPicture(channel.channelThumbURL, 280, 210, stamp);
    };
    const auto caster = [onTab](const ChannelInfo& channel) {
        return onTab ? casterText(channel.casterNickName, channel.casterId)
                     : casterText(withoutSuffix(channel.casterNickName), withoutSuffix(channel.casterId));
    };
    const auto listUpMark = [](const ChannelInfo& channel) {
        return channel.listUp == u"Y" ? SourceManager::image(u"listupIcon"_s) : QUrl();
    };
    // Lets a function or a plain member of ChannelInfo serve as a role of LiveRow, as std::invoke
    // takes both.
    const auto of = [](auto value) {
        return [value](const LiveRow& row) { return std::invoke(value, row.channelObj); };
    };

    return {
        {"banner", &LiveRow::banner},
        {"title", of(&ChannelInfo::titleMask)},
        {"thumbnail", of(thumbnail)},
        {"caster", of(caster)},
        {"viewers", of([](const ChannelInfo& c) { return u"%1/%2"_s.arg(c.users).arg(c.userMax); })},
        {"viewersShown", of([onTab](const ChannelInfo& c) { return !onTab || c.users != 0; })},
        {"startTime", of(startTime)},
        {"adult", of([](const ChannelInfo& c) { return c.isAdult == u"Y"; })},
        {"typeMark", of(typeMark)},
        {"listUpMark", of(listUpMark)},
        {"levelMark", of([&ranking](const ChannelInfo& c) { return rankMark(u"rankerBjChat"_s, ranking, c); })},
        {"rankMark", of([&ranking](const ChannelInfo& c) { return rankMark(u"rankerBjList"_s, ranking, c); })},
    };
}

} // namespace pavilo
