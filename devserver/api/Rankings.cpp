/*
 * Builds the ranking answers afresh from the state on each request. The caster ranking and the
 * event's top three both go through standings(), which gathers the casters, scores them by type
 * and sorts them, while the fan and sponsor lists come ready-made from the records. A Standing
 * only points at accounts and channels that the state owns, so it must not be kept beyond the
 * request.
 */
#include "devserver/api/Routes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pavilo::devserver::api {

namespace {

const QStringList RankingTypes{u"onair"_s, u"popular"_s, u"watch"_s, u"recom"_s};

struct Standing {
    const Account* caster;
    const Channel* channel; ///< Null while off air.
    qint64 score;
};

// The product and the remainder are worked out before the sum, so idx 5 gives 185 % 160 = 25 and a
// past of 65. Off air, that caster scores 261365 for "popular", 3445 for "watch" and 585 for
// "recom".
qint64 scoreOf(const Account& caster, const Channel* channel, const QString& type)
{
    // Stands in for the history that a real service would have.
    const qint64 past = 40 + caster.idx.toInt() * 37 % 160;
    if (type == u"onair")
        return channel ? channel->popular + channel->users : 0;
    if (type == u"popular")
        return past * 4021 + (channel ? channel->popular * 97 : 0);
    if (type == u"watch")
        return past * 53 + (channel ? channel->users * 131 : 0);
    return past * 9 + (channel ? channel->recommendations * 7 : 0);
}

/// Everybody who is on air or is somebody's favourite, best first.
QList<Standing> standings(State& state, const QString& type)
{
    // Keyed by the caster's id, so somebody who is both a favourite and on air gets one entry.
    QMap<QString, const Channel*> casters;
    for (const auto& [id, account] : state.accounts) {
        for (const QString& favourite : account.bookmarks)
            casters.insert(favourite, nullptr);
    }
    // Has to follow the favourites: insert() replaces the null they left with the channel. The
    // other way round, a favourite who is on air would count as off air.
    for (const auto& [code, channel] : state.channels)
        casters.insert(channel.casterId, &channel);

    QList<Standing> ranked;
    for (const auto [id, channel] : casters.asKeyValueRange()) {
        const Account& caster = state.account(id);
        // Off air rules a caster out of "onair" alone; the other types still rank them on their
        // past.
        if (channel || type != u"onair")
            ranked.append({&caster, channel, scoreOf(caster, channel, type)});
    }
    // Equal scores stay in the map's order, by id, so ties do not change places from one request
    // to the next.
    std::ranges::stable_sort(ranked, std::greater{}, &Standing::score);
    return ranked.mid(0, 100);
}

// Looks the caster up by address, which works because the standings of each type point into the
// same accounts. Places count from 1. A type in which the caster is not listed, such as "onair"
// while off air or anything beyond the first 100, gets no entry.
QVariantMap placesOf(const Account* caster, const QMap<QString, QList<Standing>>& rankings)
{
    QVariantMap places;
    for (const auto [type, ranked] : rankings.asKeyValueRange()) {
        const auto found = std::ranges::find(ranked, caster, &Standing::caster);
        if (found != ranked.end())
            places.insert(type, int(found - ranked.begin()) + 1);
    }
    return places;
}

} // namespace

QVariantMap casterRanking(const Context& context)
{
    const QString wanted = context.request.field(u"type"_s);
    if (!RankingTypes.contains(wanted))
        return unknownAction();
    // All the types are ranked, not just the wanted one, since each row also tells the caster's
    // place in the others.
    QMap<QString, QList<Standing>> rankings;
    for (const QString& type : RankingTypes)
        rankings.insert(type, standings(context.state, type));

    QVariantList rows;
    for (const auto& [caster, channel, score] : rankings.value(wanted)) {
        rows.append(QVariantMap{
            {u"rankingNumber"_s, int(rows.size() + 1)},
            {u"userIdx"_s, caster->idx},
            {u"userId"_s, caster->id},
            {u"userNick"_s, caster->nick},
            {u"imgThumbnail"_s, context.records.profileUrl(*caster)},
            {u"onAirYN"_s, yesNo(channel)},
            {u"onAirMediaCode"_s, channel ? QVariant(channel->code) : QVariant::fromValue(nullptr)},
            {u"score"_s, QString::number(score)},
            {u"rank"_s, placesOf(caster, rankings)},
        });
    }
    return accepted(rows, "object");
}

QVariantMap eventRanking(const Context& context)
{
    return accepted(context.state.eventRanking);
}

QVariantMap realTimeRanking(const Context& context)
{
    if (context.state.eventStep.isEmpty() || context.request.param("idx").isEmpty())
        return refused(u"진행 중인 이벤트가 없습니다."_s);

    QVariantList rows;
    // Fewer than three casters on air simply give fewer rows.
    for (const Standing& standing : standings(context.state, u"onair"_s).mid(0, 3)) {
        rows.append(QVariantMap{{u"rank"_s, int(rows.size() + 1)},
                                {u"userNick"_s, standing.caster->nick},
                                {u"userId"_s, standing.caster->id}});
    }
    QVariantMap envelope = accepted(QVariantMap{
        {u"header"_s, QVariantMap{{u"title"_s, u"[하트 랭킹전] "_s}, {u"sub"_s, u"현재 순위"_s}}},
        {u"body"_s, QVariantMap{{u"contents"_s, rows}}},
        {u"footer"_s, QVariantMap{{u"title"_s, u"많은 응원 부탁드립니다. "_s}, {u"sub"_s, u"오늘 자정 마감"_s}}},
    });
    // These two stand beside the payload in the envelope, not inside it.
    envelope.insert({{u"step"_s, context.state.eventStep}, {u"refreshTerm"_s, 30}});
    return envelope;
}

// Ranks the fans of whoever is logged in, so the route has to require a login.
QVariantMap fanRanking(const Context& context)
{
    const Account& caster = context.user();
    return accepted(QVariantMap{{u"fanRankingList"_s, keyed(context.records.topGivers(caster, caster.fans))}});
}

QVariantMap sponsorRanking(const Context& context)
{
    const Channel* channel = context.state.findChannel(context.request.param("mediaCode"));
    if (!channel)
        return notOnAir();
    const QVariantList rows = context.records.topGivers(context.state.account(channel->casterId), channel->sponsors);
    // An empty list leaves the payload out altogether instead of sending an empty one.
    return rows.isEmpty() ? accepted() : accepted(rows);
}

} // namespace pavilo::devserver::api
