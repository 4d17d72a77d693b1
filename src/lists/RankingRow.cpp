/*
 * Reads one entry of a ranking answer into a RankingRow and supplies the roles drawn from it. The
 * table in rankingTypes() ties the two sides together: its order gives `typeIndex` its meaning,
 * and its codes are the keys of the entry's "rank" map.
 */
#include "lists/RankingRow.h"

#include "lists/RowText.h"
#include "model/Format.h"
#include "model/SourceManager.h"
#include "model/Value.h"

using namespace Qt::StringLiterals;

namespace pavilo {

const QList<Option>& rankingTypes()
{
    static const QList<Option> types{{.label = u"실시간"_s, .value = u"onair"_s},
                                     {.label = u"인기"_s, .value = u"popular"_s},
                                     {.label = u"시청자"_s, .value = u"watch"_s},
                                     {.label = u"추천"_s, .value = u"recom"_s}};
    return types;
}

RankingRow RankingRow::from(const QVariant& entry, int typeIndex)
{
    using namespace value;
    // `onAir` and `hasChannel` come from separate fields, so one may be set without the other.
    RankingRow row{
        .rankingNumber = toInt(at(entry, "rankingNumber")),
        .userIdx = text(at(entry, "userIdx")),
        .userId = text(at(entry, "userId")),
        .userNick = text(at(entry, "userNick")),
        .imgThumbnail = text(at(entry, "imgThumbnail")),
        .score = text(at(entry, "score")),
        .onAir = text(at(entry, "onAirYN")) == u"Y",
        .hasChannel = isPresent(at(entry, "onAirMediaCode")),
    };

    const QVariantMap places = map(at(entry, "rank"));
    const QList<Option>& types = rankingTypes();
    // Step 0 would be the ranking on show, so the loop starts at 1 and wraps round the table. A
    // `typeIndex` of 2 visits 3, 0 and 1.
    for (qsizetype step = 1; step < types.size(); ++step) {
        const Option& type = types[(typeIndex + step) % types.size()];
        // A place of 3 reads "3위", and a missing one "-위".
        const QString place = text(places.value(type.value));
        row.otherPlaces.append(
            QVariantMap{{u"label"_s, type.label}, {u"place"_s, (place.isEmpty() ? u"-"_s : place) + u"위"_s}});
    }
    return row;
}

RowModel<RankingRow>::Roles RankingRow::roles()
{
    const auto best = [](const RankingRow& row) { return row.rankingNumber >= 1 && row.rankingNumber <= 3; };
    const auto placeMark = [best](const RankingRow& row) {
        // Places 1 to 3 have a picture of their own; place 7, say, borrows number 2.
        return SourceManager::image(u"ThumbBg"_s, best(row) ? row.rankingNumber : 2);
    };
    // With an empty nickname casterText() leaves just the id in brackets.
    return {
        {"place", &RankingRow::rankingNumber},
        {"best", best},
        {"placeMark", placeMark},
        {"thumbnail", [](const RankingRow& row) { return scaledPicture(row.imgThumbnail, 80, 60); }},
        {"nick", &RankingRow::userNick},
        {"casterId", [](const RankingRow& row) { return casterText({}, row.userId); }},
        {"score", [](const RankingRow& row) { return makeCurrency(row.score); }},
        {"onAir", &RankingRow::onAir},
        {"otherPlaces", &RankingRow::otherPlaces},
    };
}

} // namespace pavilo
