#include "RoomFixture.h"
#include "hearts/HeartPopup.h"
#include "lists/LiveListComponent.h"
#include "rtmp/Connection.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pavilo::devserver::Server;
using testing::ElementsAre;
using testing::IsEmpty;

namespace pavilo::test {
namespace {

const QString connecting = u"채팅서버에 접속 중입니다.\n접속 후 하트를 후원 하실 수 있습니다."_s;
const QString chatDown = u"채팅서버 접속 장애로\n하트를 후원 하실 수 없습니다."_s;

/// A viewer with 100 hearts, who gives them with clicks.
class RoomHeartsJourney : public RoomTest {
protected:
    void SetUp() override
    {
        server.account(seed::Viewer).hearts = 100;
        client.startAs(seed::Viewer);
    }

    /// Returns once the popup has read the balance.
    HeartPopup& openPopup()
    {
        window.click(u"heartButton"_s);
        HeartPopup& popup = client.awaitPopup<HeartPopup>();
        const QSignalSpy reread(&popup, &HeartPopup::heartsHeldChanged);
        client.await([&] { return !reread.isEmpty(); }, u"the balance"_s);
        return popup;
    }

    void fill(const QString& field, const QString& text)
    {
        window.click(field);
        window.type(text);
    }

    /// The heart button only says why.
    void expectRefusal(const QString& message, const QString& screenshot = {})
    {
        window.click(u"heartButton"_s);
        EXPECT_EQ(client.message(), message);
        EXPECT_FALSE(client.popup<HeartPopup>());
        if (!screenshot.isEmpty())
            window.screenshot(screenshot);
        window.click(u"confirmButton"_s);
    }

    /// In a free room, a series from 1 to 4 hearts, confirmed.
    BroadcastingViewPage& startSeries()
    {
        server.feed(seed::FreeChannel);
        BroadcastingViewPage& room = watch(client, seed::FreeChannel);
        openPopup();
        window.click(u"연속 후원"_s);
        fill(u"txtStartHeart"_s, u"1"_s);
        fill(u"txtEndHeart"_s, u"4"_s);
        window.click(u"sendButton"_s);
        window.click(u"confirmButton"_s);
        return room;
    }

    QList<qint64> amountsSent()
    {
        QList<qint64> amounts;
        for (const auto& received : server.http().requests(u"dealLive/spon"_s))
            amounts << received.param("coin").toLongLong();
        return amounts;
    }

    bool chatShows(BroadcastingViewPage& room, const QString& text)
    {
        const auto& rows = room.chatComponent()->lines()->rows();
        return std::ranges::find(rows, text, &LineRow::text) != rows.end();
    }

    QString heartLine(int hearts)
    {
        return server.account(seed::Viewer).nick + u"님께서 %1개를 후원 하셨습니다."_s.arg(hearts);
    }

    TestWindow window{client};
};

TEST_F(RoomHeartsJourney, WaitForTheChatOnEntryAndThroughASwitch)
{
    server.feed({seed::FreeChannel, seed::OtherServerChannel});
    server.freeze(Server::Media);
    enterChannel(client, seed::FreeChannel);
    BroadcastingViewPage& room = client.awaitPage<BroadcastingViewPage>();
    expectRefusal(connecting, u"room-hearts-connecting"_s);

    server.resume(Server::Media);
    awaitLiveRoom(client);
    openPopup();
    fill(u"txtSendHeart"_s, u"5"_s);
    window.click(u"sendButton"_s);
    window.click(u"confirmButton"_s);
    ASSERT_EVENTUALLY(chatShows(room, heartLine(5)));

    server.freeze(Server::Media);
    window.click(u"segment1"_s);
    awaitRows(client, *room.lists()->liveListComponent());
    window.click(server.channel(seed::OtherServerChannel).title);
    ASSERT_EVENTUALLY(room.channelInfo().idx == seed::OtherServerChannel);
    window.click(u"segment0"_s);
    expectRefusal(connecting);

    server.resume(Server::Media);
    awaitLiveRoom(client);
    openPopup();
    window.click(u"closeButton"_s);
    EXPECT_THAT(amountsSent(), ElementsAre(5));
}

TEST_F(RoomHeartsJourney, ASeriesStopsWhenTheChatIsLostAndSaysSo)
{
    BroadcastingViewPage& room = startSeries();
    ASSERT_EVENTUALLY(chatShows(room, heartLine(1)));

    server.kill(Server::Chat);
    client.awaitMessage(u"채팅서버 접속 장애로 연속 후원이 종료 됩니다."_s);
    window.screenshot(u"room-hearts-series-cut"_s);
    window.click(u"confirmButton"_s);
    client.fake.clock.advance(10s);
    expectRefusal(chatDown, u"room-hearts-chat-down"_s);

    EXPECT_TRUE(room.play_on());
    EXPECT_THAT(amountsSent(), ElementsAre(1));
    EXPECT_EVENTUALLY(client.services().holders.login_data->coinHave == 99);
}

/// The chat server keeps the connection and says nothing more, so that only the client's own clock can tell.
void freezeChat(DevServer& server, TestClient& client)
{
    server.freeze(Server::Chat);
    client.fake.clock.advanceWithDeadlines(rtmp::Connection::PingAfter);
    client.fake.clock.advanceWithDeadlines(rtmp::Connection::PingTimeout);
}

void killChat(DevServer& server, TestClient&)
{
    server.kill(Server::Chat);
}

TEST_F(RoomHeartsJourney, AChatThatStopsAnsweringIsLostOnTheClientsClock)
{
    server.feed(seed::FreeChannel);
    BroadcastingViewPage& room = watch(client, seed::FreeChannel);
    openPopup();
    server.freeze(Server::Chat);
    client.fake.clock.advanceWithDeadlines(rtmp::Connection::PingAfter);
    client.fake.clock.advanceWithDeadlines(rtmp::Connection::PingTimeout - 1ms);
    processEvents();
    ASSERT_TRUE(client.popup<HeartPopup>()) << "too soon";
    EXPECT_TRUE(client.message().isNull());

    client.fake.clock.advanceWithDeadlines(1ms);
    client.awaitMessage(chatDown);
    EXPECT_FALSE(client.popup<HeartPopup>());
    window.click(u"confirmButton"_s);
    expectRefusal(chatDown, u"room-hearts-chat-silent"_s);
    EXPECT_TRUE(room.play_on());
    EXPECT_THAT(amountsSent(), IsEmpty());
}

class RoomHeartsChatLoss : public RoomHeartsJourney,
                           public testing::WithParamInterface<void (*)(DevServer&, TestClient&)> { };

TEST_P(RoomHeartsChatLoss, AStepAcceptedAfterTheChatWasLostIsToldWithTheSeriesEnd)
{
    BroadcastingViewPage& room = startSeries();
    ASSERT_EVENTUALLY(chatShows(room, heartLine(1)));
    devserver::Hold step = server.http().holdNext(u"dealLive/spon"_s);
    client.await([&] { return client.fake.clock.advance(1s), step.arrived(); }, u"the second step"_s);

    GetParam()(server, client);
    client.awaitMessage(u"채팅서버 접속 장애로 연속 후원이 종료 됩니다."_s);
    step.release();
    client.awaitMessage(u"하트후원이 정상 처리 되었습니다.\n채팅서버 접속 장애로 연속 후원이 종료 됩니다."_s);
    EXPECT_EQ(server.account(seed::Viewer).hearts, 97);
}

INSTANTIATE_TEST_SUITE_P(Chat, RoomHeartsChatLoss, testing::Values(&killChat, &freezeChat),
                         [](const auto& info) { return info.index == 0 ? "Killed" : "Frozen"; });

TEST_F(RoomHeartsJourney, AHeartAcceptedAfterTheRoomWasLeftIsTold)
{
    server.feed(seed::FreeChannel);
    watch(client, seed::FreeChannel);
    openPopup();
    fill(u"txtSendHeart"_s, u"5"_s);
    window.click(u"sendButton"_s);
    devserver::Hold answer = server.http().holdNext(u"dealLive/spon"_s);
    window.click(u"confirmButton"_s);
    ASSERT_EVENTUALLY(answer.arrived());

    window.press(Qt::Key_Escape);
    EXPECT_EQ(client.message(), u"방송(시청)을 종료하시겠습니까?"_s);
    window.click(u"confirmButton"_s);
    expectRoomGone(client);
    answer.release();
    client.awaitMessage(u"하트후원이 정상 처리 되었습니다."_s);
    window.screenshot(u"room-hearts-told-late"_s);
    EXPECT_EQ(server.account(seed::Viewer).hearts, 95);
}

} // namespace
} // namespace pavilo::test
