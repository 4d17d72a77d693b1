/*
 * Reads the event's standings from a server record. EventRanking::from() picks out the lists, some
 * of them nested a level deeper, and has each row built by Entry::from() or Hearts::from().
 */
#include "model/EventRanking.h"

#include "model/Format.h"
#include "model/Value.h"

#include <cmath>

namespace pavilo {

using namespace value;

// `ranked` tells a rank that was really sent from the 0 that may merely stand for nothing: it is
// false when the member is absent, an empty text or not a number.
EventRanking::Entry EventRanking::Entry::from(const QVariant& entry)
{
    const QVariant rank = at(entry, "rank");
    return {
        .userId = text(at(entry, "userId")),
        .userIdx = text(at(entry, "userIdx")),
        .rank = toInt(rank),
        .ranked = isPresent(rank) && !text(rank).isEmpty() && !std::isnan(number(rank)),
        .kind = text(at(entry, "kind")),
        .rankname = text(at(entry, "rankname")),
    };
}

EventRanking::Hearts EventRanking::Hearts::from(const QVariant& entry)
{
    QList<qint64> amounts;
    // Amounts come as one text with commas; empty pieces are skipped, so "100,,1004" gives 100 and
    // 1004.
    for (const QString& amount : text(at(entry, "heartArray")).split(u',', Qt::SkipEmptyParts))
        amounts.append(toInt64(amount));
    return {
        .userId = text(at(entry, "userId")),
        .userIdx = text(at(entry, "userIdx")),
        .heartArray = amounts,
        .startDateTime = getTime(text(at(entry, "startDateTime"))),
        .endDateTime = getTime(text(at(entry, "endDateTime"))),
    };
}

EventRanking EventRanking::from(const QVariant& data)
{
    // `held` depends only on whether the record is present, so it can be true while all the lists
    // are empty.
    return {
        .held = isPresent(data),
        .topRank = records<Entry>(at(data, "topRank")),
        .bjRank = records<Entry>(at(data, "bjRank")),
        .fanRank = records<Entry>(at(data, "fanRank")),
        .awardBj = records<Entry>(at(data, {"award", "bj"})),
        .awardFan = records<Entry>(at(data, {"award", "fan"})),
        .signatureHeartFan = records<Hearts>(at(data, {"signatureHeart", "fan"})),
        .specialHeartBj = records<Hearts>(at(data, {"specialHeart", "bj"})),
    };
}

} // namespace pavilo
