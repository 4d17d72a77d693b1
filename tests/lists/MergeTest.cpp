/*
 * Checks how the live, favourites and media-list-only lists are built from two server answers, how
 * viewer counts are raised, and how channels are sorted. JSON literals stand for the answers:
 * json() turns them into variants, the merge or sort runs on those, and codes() folds the result
 * into one string. With ids of one character, a single comparison then covers both membership and
 * order.
 */
#include "lists/ChannelMerge.h"
#include "lists/LiveOrder.h"
#include "lists/ViewerCount.h"
#include "model/EventRanking.h"
#include "support/Wait.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace pavilo;

namespace {

QVariant json(const char* text)
{
    return QJsonDocument::fromJson(text).toVariant();
}

QString codes(const QList<ChannelInfo>& channels)
{
    QString all;
    for (const ChannelInfo& channel : channels)
        all += channel.idx;
    return all;
}

TEST(ViewerCount, RaisesCountsWithinTheLimit)
{
    // The cases fit a raise by a fifth, rounded, for 30 to 200 users, made only if the result
    // stays within the maximum: 33 gives 39.6 and shows 40, while 30 of 35 would give 36 and stays
    // 30.
    const int cases[][3] = {{29, 300, 29}, {30, 36, 36},    {30, 35, 30},    {31, 300, 37},
                            {33, 300, 40}, {200, 240, 240}, {201, 300, 201}, {100, 110, 100}};
    for (const auto& [users, userMax, shown] : cases)
        EXPECT_EQ(shownViewers(users, userMax), shown) << users << " of " << userMax;
}

TEST(Merge, JoinsListedEntriesWithTheirChannels)
{
    const QVariant media = json(R"({
        "1": {"code": 1, "idx": 1, "viewpaviloYN": "Y", "users": 50, "userMax": 99, "titleMask": "AAAA",
              "imgThumbnail": "picture", "listupYN": "Y", "serverApp": "listed"},
        "2": {"code": "2", "idx": "2", "viewpaviloYN": "N", "viewselvoYN": "Y"},
        "3": {"code": "3", "idx": "3", "viewpaviloYN": "Y"},
        "5": 7})");
    const QVariant channels = json(R"([{"idx": "4"}, {"idx": 2}, null,
        {"idx": "1", "users": 100, "userMax": 200, "base64YN": "Y", "listUp": "N", "serverApp": "own"}])");

    const QList<ChannelInfo> live = ChannelMerge::live(media, channels, u"pavilo"_s);
    ASSERT_EQ(codes(live), u"1"_s);
    EXPECT_EQ(live[0].users, 120);
    EXPECT_EQ((QStringList{live[0].titleMask, live[0].channelThumbURL, live[0].listUp, live[0].serverApp}),
              (QStringList{u"AAAA"_s, u"picture"_s, u"Y"_s, u"listed"_s}));
    EXPECT_EQ(codes(ChannelMerge::live(media, channels, u"selvo"_s)), u"2"_s);

    const QList<ChannelInfo> favourites = ChannelMerge::favourites(media, channels, u"pavilo"_s);
    ASSERT_EQ(codes(favourites), u"1"_s);
    EXPECT_EQ(favourites[0].users, 120);
    EXPECT_EQ(favourites[0].serverApp, u"own"_s);

    const QList<ChannelInfo> alone = ChannelMerge::fromMediaListAlone(media, u"pavilo"_s);
    ASSERT_EQ(codes(alone), u"13"_s);
    // Without a channel record the listed count is shown as it is: 50 of 99 is not raised to 60.
    EXPECT_EQ(alone[0].users, 50);
    EXPECT_TRUE(alone[0].channelThumbURL.isEmpty());
}

TEST(Merge, OrdersByEventRankThenListUpThenTheKey)
{
    QList<ChannelInfo> channels;
    for (const QVariant& object : json(R"([
        {"idx": "a", "popular": "many", "createTime": 3, "users": 2},
        {"idx": "b", "popular": 9, "createTime": 2, "users": 1, "listUp": "Y", "isLive": "N"},
        {"idx": "c", "popular": 5, "createTime": 1, "users": 3, "casterIdx": 5},
        {"idx": "Z", "popular": 99, "createTime": 99, "users": 99, "casterIdx": 6},
        {"idx": "U", "listUp": "Y", "isLive": "Y"},
        {"idx": "T", "casterIdx": 4}])")
                                      .toList())
        channels << ChannelInfo::buildChannelInfo(object);
    const EventRanking ranking = EventRanking::from(json(R"({"topRank": [{"userIdx": "6", "rank": 1},
        {"userIdx": "4", "rank": 4}, {"userIdx": "5", "rank": 5}, {"userIdx": "6", "rank": 6}]})"));

    // T, ranked 4, leads and U, listed up and live, follows. b is listed up but not live, and c
    // has rank 5, so both sort by the key, highest first. Z goes last although its keys are the
    // largest; its caster is ranked twice, 1 and 6.
    EXPECT_EQ(codes(sortChannelList(channels, ranking, SortKey::Popular)), u"TUbcaZ"_s);
    EXPECT_EQ(codes(sortChannelList(channels, ranking, SortKey::CreateTime)), u"TUabcZ"_s);
    EXPECT_EQ(codes(sortChannelList(channels, ranking, SortKey::Users)), u"TUcabZ"_s);
}

} // namespace
