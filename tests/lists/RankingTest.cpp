/*
 * Drives the broadcaster ranking page through a test client and server: choosing a type, failed
 * refreshes, looking up a broadcaster, and paying for a room from a row. The fixture leaves the
 * page loaded with no message on screen, so a test can queue an answer and then act. Requests are
 * counted on the server side, rows are read back from the page's model.
 */
#include "Fixture.h"
#include "lists/BjRankingListPage.h"
#include "support/Channels.h"

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;

namespace {

const QString ranking = u"mediaGetBjRanking"_s;

class Ranking : public ListsTest {
protected:
    void SetUp() override
    {
        client.startAs(seed::Viewer);
        awaitLiveList(client);
        client.navigator().selectTab(Tab::Ranking);
        page = &client.awaitPage<BjRankingListPage>();
        // Waits for the loading message to go, so the first ranking request cannot use up an
        // answer that a test queues.
        client.awaitMessage({});
    }

    BjRankingListPage* page = nullptr;
};

TEST_F(Ranking, ShowsTheChosenTypeAndThePlacesInTheOthers)
{
    http().rawNext(ranking, R"({"successYN": "Y", "sessKey": "unwanted", "object": [
        {"rankingNumber": 3, "userId": "a@b", "score": 1234567, "imgThumbnail": "http://host/a.png", "onAirYN": "Y",
         "onAirMediaCode": null, "rank": {"onair": 7, "popular": "", "recom": 3}},
        {"rankingNumber": "4", "score": "123"}]})");
    page->orderByChangeHandler(3);
    // Changing the type clears the rows at once, before the answer; calling reqGetBjRankingAPI()
    // directly keeps them, as the next test relies on.
    EXPECT_EQ(page->rows()->rowCount(), 0);
    EXPECT_EQ(client.message(), u"추천 랭킹을 가져오는 중입니다."_s);
    client.awaitMessage({});
    EXPECT_EQ(http().last(ranking).field(u"type"_s), u"recom"_s);
    EXPECT_NE(holders().sessKey(), u"unwanted"_s);

    EXPECT_EQ(column(page->rows(), "score"), (QStringList{u"1,234,567"_s, u"123"_s}));
    EXPECT_EQ(column(page->rows(), "best"), (QStringList{u"true"_s, u"false"_s}));
    EXPECT_TRUE(column(page->rows(), "placeMark").last().endsWith(u"ThumbBg2.svg"));
    EXPECT_EQ(column(page->rows(), "casterId").first(), u"(a@b)"_s);
    EXPECT_EQ(column(page->rows(), "thumbnail").first(), u"http://host/a.png?param[width]=80&param[height]=60"_s);
    QString places;
    for (const QVariant& other : page->rows()->at(0)->otherPlaces)
        places += other.toMap().value(u"label"_s).toString() + other.toMap().value(u"place"_s).toString();
    // The chosen type is left out of the other places, although the answer gives it as 3. An empty
    // place and an absent one both show as a dash.
    EXPECT_EQ(places, u"실시간7위인기-위시청자-위"_s);
}

TEST_F(Ranking, AFailedRefreshKeepsTheRowsAndEndsTheWait)
{
    http().holdNext(u"probe"_s);
    for (const int status : {200, 500}) {
        http().rawNext(ranking, "", status);
        page->reqGetBjRankingAPI();
        client.awaitMessage({});
    }
    http().refuseNext(ranking, u"집계 중"_s);
    page->reqGetBjRankingAPI();
    client.awaitMessage(u"집계 중"_s);
    EXPECT_EQ(page->rows()->rowCount(), 10);
}

TEST_F(Ranking, LooksUpOnlyABroadcasterWhoWasOnAir)
{
    page->orderByChangeHandler(1);
    client.awaitMessage({});
    const QStringList ids = column(page->rows(), "casterId");
    // Removed only after the rows are loaded, so the row still says on air and the lookup finds
    // nothing. The first click is on a row that was not on air and must send no lookup.
    server.state().channels.erase(seed::FreeChannel);
    page->clickPlayLive(int(ids.indexOf(u"(onyu)")));
    page->clickPlayLive(int(ids.indexOf(u"(haneul)")));
    client.awaitMessage(u"현재 방송중이 아닙니다."_s);
    EXPECT_EQ(server.app().count(u"getCasterIdxChannel"_s), 1);
    EXPECT_EQ(server.app().last(u"getCasterIdxChannel"_s).arguments, QVariantList{server.account(u"haneul"_s).idx});
}

TEST_F(Ranking, APaidEntryOpensItsRoomThoughTheListReloadsAndIsTappedAgain)
{
    server.feed(seed::PaidChannel);
    server.account(seed::Viewer).hearts = 100;
    // Looks the row up by name at each use, because the reload in between can change the
    // positions.
    const auto rowOf = [this](const QString& caster) {
        return int(column(page->rows(), "casterId").indexOf(u"("_s + caster + u")"_s));
    };
    ASSERT_GE(rowOf(u"taeho"_s), 0);
    devserver::Hold paid = payHeld([&] { page->clickPlayLive(rowOf(u"taeho"_s)); });

    page->orderByChangeHandler(1);
    client.awaitMessage({});
    page->clickPlayLive(rowOf(u"haneul"_s));
    client.awaitMessage(u"방송 입장 중 입니다."_s);
    client.confirm();

    expectPaidRoomOn(paid, Tab::Ranking);
}

} // namespace
