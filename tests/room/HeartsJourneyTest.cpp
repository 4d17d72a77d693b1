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

/// Whether a spend answered after its series or its room had gone is accepted or refused for want of hearts.
class LateSpend : public RoomHeartsJourney, public testing::WithParamInterface<bool> {
protected:
    QString told() const
    {
        return GetParam() ? u"하트후원이 정상 처리 되었습니다."_s
                          : u"보유한 하트가 부족합니다.\n하트를 충전하시겠습니까?"_s;
    }

    /// Lets the held answer go, and waits until it has come, which rolls the session key.
    void release(devserver::Hold& answer)
    {
        const QString key = client.services().holders.sessKey();
        answer.release();
        ASSERT_EVENTUALLY(client.services().holders.sessKey() != key);
        processEvents();
    }

    /// A single spend, of more hearts than the viewer holds when it is to be refused, sent and held on its way.
    devserver::Hold holdSpend()
    {
        server.feed(seed::FreeChannel);
        watch(client, seed::FreeChannel);
        openPopup();
        fill(u"txtSendHeart"_s, GetParam() ? u"5"_s : u"500"_s);
        window.click(u"sendButton"_s);
        devserver::Hold answer = server.http().holdNext(u"dealLive/spon"_s);
        window.click(u"confirmButton"_s);
        client.await([&] { return answer.arrived(); }, u"the spend"_s);
        return answer;
    }

    /// A step that is out when the chat goes, answered after the series has said why it ended.
    void lateStepAfter(void (*loseChat)(DevServer&, TestClient&))
    {
        const QString seriesEnded = u"채팅서버 접속 장애로 연속 후원이 종료 됩니다."_s;
        BroadcastingViewPage& room = startSeries();
        ASSERT_EVENTUALLY(chatShows(room, heartLine(1)));
        if (!GetParam())
            server.account(seed::Viewer).hearts = 1;
        devserver::Hold step = server.http().holdNext(u"dealLive/spon"_s);
        // One interval, and no more: the step's own time limit runs while a silent chat is found out.
        client.fake.clock.advance(1s);
        client.await([&] { return step.arrived(); }, u"the second step"_s);

        loseChat(server, client);
        client.awaitMessage(seriesEnded);
        release(step);
        EXPECT_EQ(client.message(), seriesEnded);
        window.click(u"confirmButton"_s);
        client.awaitMessage(told());
        EXPECT_EQ(server.account(seed::Viewer).hearts, GetParam() ? 97 : 1);
    }
};

INSTANTIATE_TEST_SUITE_P(, LateSpend, testing::Bool(),
                         [](const auto& info) { return info.param ? "Accepted" : "Refused"; });

// The word on the step waits for the user to read why the series ended, rather than take its place.
TEST_P(LateSpend, AStepAnsweredAfterTheChatWasLostIsToldAfterTheSeriesEnd)
{
    lateStepAfter(&killChat);
}

TEST_P(LateSpend, AStepAnsweredAfterTheChatFellSilentIsToldAfterTheSeriesEnd)
{
    lateStepAfter(&freezeChat);
}

// The room's close reason stays over the next page until it is read, and the word on the spend follows it.
TEST_P(LateSpend, ASpendAnsweredAfterTheRoomHasEndedWaitsForItsCloseReason)
{
    devserver::Hold answer = holdSpend();

    server.stopFeed(seed::FreeChannel);
    expectRoomGone(client);
    const QString ended = u"방송이 종료 되었습니다."_s;
    client.awaitMessage(ended);
    release(answer);
    EXPECT_EQ(client.message(), ended);
    window.click(u"confirmButton"_s);
    client.awaitMessage(told());
    window.screenshot(GetParam() ? u"room-hearts-told-after-the-reason"_s : u"room-hearts-refused-after-the-reason"_s);
    EXPECT_EQ(server.account(seed::Viewer).hearts, GetParam() ? 95 : 100);
}

// The word on a single spend, and for want of hearts the room's own store question, wait for the lost chat's message.
TEST_P(LateSpend, ASpendAnsweredAfterTheChatWasLostWaitsForItsMessage)
{
    const QString asked =
        GetParam() ? told() : u"하트 구매페이지로 이동합니다.\n구매페이지 이동 시 방송(시청)이 종료됩니다."_s;
    devserver::Hold answer = holdSpend();

    server.kill(Server::Chat);
    client.awaitMessage(chatDown);
    EXPECT_FALSE(client.popup<HeartPopup>());
    release(answer);
    client.fake.clock.advance(100ms);
    processEvents();
    EXPECT_EQ(client.message(), chatDown);
    window.click(u"confirmButton"_s);
    client.awaitMessage(asked);
    window.screenshot(GetParam() ? u"room-hearts-told-after-chat-down"_s : u"room-hearts-store-after-chat-down"_s);
    window.click(u"confirmButton"_s);
    if (!GetParam())
        expectRoomGone(client);
    EXPECT_EQ(server.account(seed::Viewer).hearts, GetParam() ? 95 : 100);
}

TEST_F(RoomHeartsJourney, TheSeriesIntervalsOpenWholeInTheTurnedRoom)
{
    server.feed(seed::FreeChannel);
    watch(client, seed::FreeChannel);
    window.press(Qt::ControlModifier | Qt::Key_R);
    ASSERT_TRUE(client.fake.device.isLandscape());
    HeartPopup& popup = openPopup();
    window.click(u"연속 후원"_s);
    window.click(u"listIntervalHeart"_s);
    window.settle();

    const QRectF screen({}, window.size());
    for (int row = 0; row < popup.intervals().size(); ++row) {
        const QQuickItem& item = window.await(u"row%1"_s.arg(row));
        const QRectF drawn = item.mapRectToScene({{}, item.size()});
        QRectF shown = drawn & screen;
        for (const QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
            if (outer->clip())
                shown &= outer->mapRectToScene({{}, outer->size()});
        }
        EXPECT_EQ(shown, drawn) << popup.intervals()[row].toStdString();
    }
    window.screenshot(u"room-hearts-turned-intervals"_s);
    window.click(u"5초 간격"_s);
    EXPECT_EQ(window.await(u"listIntervalHeart"_s).property("text"), u"5초 간격"_s);
}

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
