/*
 * Drives small parts of the room page directly and reads their properties back, with no window
 * around them. The marquee, header and badges work from their arguments alone, while the heart
 * layer and the ticker take the services of the fixture's client. Hearts are timed on that
 * client's fake clock, moved by hand, and polling reads an event window in the shared holders,
 * which the server's answer then updates.
 */
#include "room/BroadcasterBadges.h"
#include "room/EventTicker.h"
#include "room/HeartLayer.h"
#include "room/RoomHeader.h"
#include "services/APIManager.h"
#include "support/TestClient.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::test {
namespace {

TEST(Marquee, RunsOutOnceOrRepeats)
{
    // The text moves 5 a frame from 1080, so 417 calls bring it to 1080 - 2085 = -1005, just past
    // -(600 + 400). Call 418 ends the pass: it stops the list or, when repeating, puts it back at
    // 1080.
    const int framesOfAPass = (1080 + 600 + 400) / 5 + 2;
    ScrollingList list;
    for (const bool repeat : {false, true}) {
        list.startRolling(u"text"_s, 1080, repeat);
        for (int frame = 1; frame < framesOfAPass; ++frame)
            list.enterFrameMoveHandler(600.9);
        EXPECT_TRUE(list.running());
        EXPECT_EQ(list.x(), -1005);
        list.enterFrameMoveHandler(600.9);
        EXPECT_EQ(list.running(), repeat);
    }
    EXPECT_EQ(list.x(), 1080);
}

TEST(Header, CutsNamesAtTheAtSignAndRaisesMiddlingCounts)
{
    RoomHeader header;
    ChannelInfo channel;
    channel.casterId = u"dal@kakao@x"_s;
    // Only the id is cut at its first at sign; the nickname starts with one and stays whole. Its
    // %2 must also survive the formatting that adds the id.
    channel.casterNickName = u"@달%2"_s;
    channel.userMax = 300;
    header.setChannel(channel);
    EXPECT_EQ(header.caster_name, u"@달%2(dal)"_s);
    header.setViewPeople(36);
    EXPECT_EQ(header.viewCnt, u"43/300"_s);
}

TEST(Badges, TakeEightSlotsRanksFirst)
{
    const auto entry = [](const char* idx, int rank, const char* kind) {
        EventRanking::Entry result;
        result.userIdx = QString::fromLatin1(idx);
        result.rank = rank;
        result.kind = QString::fromLatin1(kind);
        return result;
    };
    EventRanking ranking;
    // For user 7, rank 4 takes a slot with an empty URL and rank 2 one with a picture, so the nine
    // awards fill only the 8 - 2 = 6 slots left.
    ranking.bjRank = {entry("8", 1, ""), entry("7", 4, ""), entry("7", 2, "")};
    ranking.awardBj = QList<EventRanking::Entry>(9, entry("7", 0, "limit_fan"));

    BroadcasterBadges badges;
    badges.initBjRanker(ranking, u"7"_s);
    const QList<QUrl> ranks{QUrl(), SourceManager::image(u"rankerBjViewer2"_s)};
    EXPECT_EQ(badges.badges(), ranks + QList<QUrl>(6, SourceManager::image(u"awardBjLimit"_s)));
    EXPECT_EQ(badges.rankerBjList(), SourceManager::image(u"rankerBjList2"_s));

    badges.initBjRanker(ranking, u"9"_s);
    EXPECT_FALSE(badges.bj_ranker_on());
    EXPECT_TRUE(badges.rankerBjList().isEmpty());
}

class RoomParts : public testing::Test {
protected:
    // The order matters: the client is built on the server, and the clock refers into the client.
    DevServer server;
    TestClient client{server};
    FakeClock& clock = client.fake.clock;
};

TEST_F(RoomParts, EachHeartRestartsTheLayersTime)
{
    HeartLayer layer(client.services());
    for (const auto& [sponType, time] : {std::pair{0, 5000ms}, {1, 7000ms}}) {
        layer.setHeartAction(100, {}, false, 0);
        // With type 0, the check before the end falls 7999 ms after the first heart, whose own
        // 5000 ms are over by then; only a restarted time keeps the sticker.
        clock.advance(3s);
        layer.setHeartAction(100, {}, false, sponType);
        clock.advance(time - 1ms);
        EXPECT_FALSE(layer.sticker().isEmpty());
        clock.advance(1ms);
        EXPECT_TRUE(layer.sticker().isEmpty());
    }
    EXPECT_EQ(layer.cache()->rowCount(), 1);

    layer.setHeartAction(5, {}, true, 0);
    clock.advance(1399ms);
    EXPECT_TRUE(layer.moviePlaying());
    clock.advance(1ms);
    EXPECT_FALSE(layer.moviePlaying());
    EXPECT_TRUE(layer.sticker().isEmpty());
}

TEST_F(RoomParts, TheTickerTextFollowsTheStepAndIsNeverInterrupted)
{
    const QVariant data = QJsonDocument::fromJson(R"({"header": {"title": "H", "sub": "h"},
        "body": {"contents": [{"rank": 1, "userNick": "가", "userId": "a"}, {"rank": "2", "userNick": "나"}]},
        "footer": {"title": "F", "sub": "f"}})")
                              .toVariant();
    const auto record = [&data](const QString& step) { return QVariantMap{{u"step"_s, step}, {u"data"_s, data}}; };
    // A rank may be a number or a string, and a missing userId leaves empty brackets.
    const QString rows = u" 1등:가(a)  2등:나() "_s;
    const std::pair<QString, QString> cases[] = {
        {u"run_rolling"_s, rows},   {u"run_list"_s, u"Hh"_s + rows + u"Ff"_s},
        {u"processing"_s, u"HF"_s}, {u"complete"_s, u'H' + rows + u'F'},
        {u"close"_s, {}},
    };
    for (const auto& [step, text] : cases) {
        EventTicker events(client.services());
        events.viewEventRanking(record(step));
        EXPECT_EQ(events.rankingScrolling().running(), !text.isEmpty());
        // The second record has another step than the first, so an interruption would change the
        // text.
        if (!text.isEmpty())
            events.viewEventRanking(record(step == u"complete" ? u"processing"_s : u"complete"_s));
        EXPECT_EQ(events.rankingScrolling().list_txt(), text);
    }
}

TEST_F(RoomParts, TheEventIsPolledOnItsTermUntilAnHourAfterItsEnd)
{
    server.state().eventStep = u"run_list"_s;
    client.startAs(seed::Caster);
    const qint64 now = clock.now().toMSecsSinceEpoch();
    std::optional<EventWindow>& event = client.services().holders.event_data;
    EventTicker events(client.services());
    int records = 0;
    QObject::connect(&events, &EventTicker::recordReady, [&records] { ++records; });

    // A term of 0, a start 1 ms ahead and an end one hour and 1 ms ago each rule out a request,
    // even on tick 1.
    for (const EventWindow& unpolled : {EventWindow{u"noTerm"_s, 0, now, 0, 0},
                                        {u"early"_s, now + 1, now + 2, 20, 0},
                                        {u"late"_s, 0, now - 3'600'001, 20, 0}}) {
        event = unpolled;
        events.poll(1);
    }
    // An end exactly one hour ago still counts. The saved term of 20 gives three requests, on
    // ticks 1, 21 and 41; a term of 30 after the first would leave only ticks 1 and 31.
    event = {u"open"_s, 0, now - 3'600'000, 20, 0};
    for (int tick = 1; tick <= 41; ++tick)
        events.poll(tick);

    ASSERT_EVENTUALLY(records >= 3);
    EXPECT_EQ(event->refreshTerm, 30) << "the server's term replaces the saved one";
    for (const devserver::Request& request : server.http().requests(u"getRealTimeRanking"_s))
        EXPECT_EQ(request.param("idx"), u"open"_s);
    EXPECT_EQ(server.http().count(u"getRealTimeRanking"_s), 3);
}

} // namespace
} // namespace pavilo::test
