#include "RoomFixture.h"
#include "lists/LiveListComponent.h"
#include "lists/LiveListPage.h"
#include "player/SoftwareVideoOutput.h"
#include "shell/GenericPopups.h"
#include "support/TestWindow.h"

#include <QTcpServer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

const QString watchRequest = u"dealLive/watch"_s;

class Switching : public RoomTest {
protected:
    void start(const QStringList& codes)
    {
        server.feed(codes);
        client.startAs(seed::Viewer);
        room = &watch(client, codes.first());
    }

    LiveList& showLiveList()
    {
        room->layout()->selectTab(RoomLayout::LiveListTab);
        awaitRows(client, *room->lists()->liveListComponent());
        return *room->lists()->liveListComponent();
    }

    /// The viewer's favourites on air are FreeChannel, PortraitChannel and OtherServerChannel, in that order.
    FavorList& showFavourites()
    {
        room->layout()->selectTab(RoomLayout::FavorListTab);
        FavorList& list = *room->lists()->favorListComponent();
        client.await([&] { return !list.busy(); }, u"the favourites"_s);
        return list;
    }

    void awaitChannel(const QString& code)
    {
        client.await([&] { return room && room->channelInfo().idx == code; }, u"the switch to "_s + code);
        awaitLiveRoom(client);
    }

    bool isPresentIn(const QString& code) { return server.room(code).list.data().contains(seed::Viewer); }

    bool hasPicture() const { return room->video()->player()->picture().isValid(); }

    QPointer<BroadcastingViewPage> room;
};

TEST_F(Switching, ByClicksToAnotherServerToAFavouriteAndOut)
{
    start({seed::FreeChannel, seed::OtherServerChannel, seed::PortraitChannel});
    TestWindow window(client);
    LiveList& list = *room->lists()->liveListComponent();
    window.click(u"segment1"_s);
    awaitRows(client, list);
    EXPECT_EQ(list.rows()->rowCount(), 9) << "neither the banner nor the channel being watched";
    window.screenshot(u"room-live-list"_s);

    window.click(server.channel(seed::OtherServerChannel).title);
    awaitChannel(seed::OtherServerChannel);
    EXPECT_TRUE(server.otherApp().isLoggedIn(seed::Viewer));
    window.await(server.channel(seed::FreeChannel).title);

    window.click(u"segment2"_s);
    window.click(u"겜돌이준님의 방송국"_s);
    EXPECT_EQ(client.message(), u"시청 중인 채널입니다."_s);
    window.click(u"confirmButton"_s);
    window.screenshot(u"room-favourites"_s);
    window.click(u"먹깨비민지님의 방송국"_s);
    awaitChannel(seed::PortraitChannel);
    EXPECT_EQ(room->layout()->tab(), RoomLayout::ChatTab);
    EXPECT_EQ(server.http().count(watchRequest), 3);

    exitRoom(server, client, {});
    expectRoomGone(client);
    EXPECT_GE(awaitLiveList(client).rows()->rowCount(), 10);
    EXPECT_TRUE(server.app().isLoggedIn(seed::Viewer));
    EXPECT_TRUE(client.message().isNull());
}

TEST_F(Switching, TheListAsksForOneThumbnailAtATime)
{
    QTcpServer pictures;
    ASSERT_TRUE(pictures.listen(QHostAddress::LocalHost));
    for (auto& [code, channel] : server.state().channels)
        channel.overrides[u"imgThumbnail"_s] = u"http://127.0.0.1:%1/%2"_s.arg(pictures.serverPort()).arg(code);
    start({seed::FreeChannel});
    TestWindow window(client);
    showLiveList();

    for (int row = 0; row < 3; ++row) {
        ASSERT_EVENTUALLY(pictures.hasPendingConnections());
        QTcpSocket* socket = pictures.nextPendingConnection();
        ASSERT_EVENTUALLY(socket->canReadLine());
        window.settle();
        ASSERT_FALSE(pictures.hasPendingConnections());

        const QByteArray picture = "P1 1 1 0\n";
        socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + picture);
        socket->disconnectFromHost();
    }
}

TEST_F(Switching, OnlyAnAcceptedEntrySwitchesAndASentOneAlwaysDoes)
{
    start({seed::BarsChannel, seed::FreeChannel, seed::PaidChannel});
    const QPointer<Player> player = room->video()->player();
    LiveList& live = showLiveList();
    tapChannel(client, live, seed::PasswordChannel);
    client.awaitPopup<MyPopupComponent>().close(true, u"9999"_s);
    client.awaitMessage(u"비밀번호가 일치하지 않습니다."_s);
    client.confirm();
    EXPECT_TRUE(player && room->play_on());

    // Whatever the lists do meanwhile, a request that was sent opens its room, and a second one waits for it.
    server.account(seed::Viewer).hearts = 100;
    devserver::Hold paid = server.http().holdNext(u"dealLive/spon"_s);
    tapChannel(client, live, seed::PaidChannel);
    client.await([&] { return !client.message().isNull(); }, u"the offer"_s);
    client.confirm();
    ASSERT_EVENTUALLY(paid.arrived());
    showFavourites().channelClick(0);
    EXPECT_EQ(client.message(), u"방송 입장 중 입니다."_s);
    client.confirm();
    tapChannel(client, showLiveList(), seed::FreeChannel);
    EXPECT_EQ(client.message(), u"방송 입장 중 입니다."_s);
    client.confirm();
    paid.release();
    awaitChannel(seed::PaidChannel);
    EXPECT_EQ(server.account(seed::Viewer).hearts, 90);

    devserver::Hold slow = server.http().holdNext(watchRequest);
    showFavourites().channelClick(0);
    ASSERT_EVENTUALLY(slow.arrived());
    tapChannel(client, showLiveList(), seed::AdultChannel);
    EXPECT_EQ(client.message(), u"방송 입장 중 입니다."_s);
    client.confirm();
    room->layout()->selectTab(RoomLayout::FavorListTab);
    slow.release();
    awaitChannel(seed::FreeChannel);
    const APIManager& holders = client.services().holders;
    EXPECT_EQ(holders.channel_now_data->casterStream, u"onair/8001"_s);
    EXPECT_EQ(holders.live_watch_data->media.code, seed::FreeChannel);
    EXPECT_EQ(server.http().count(u"dealLive/spon"_s), 1);
}

TEST_F(Switching, ASwitchPaidForJustBeforeLeavingOpensItsRoomAfterwards)
{
    start({seed::FreeChannel, seed::PaidChannel});
    server.account(seed::Viewer).hearts = 100;
    devserver::Hold paid = server.http().holdNext(u"dealLive/spon"_s);
    tapChannel(client, showLiveList(), seed::PaidChannel);
    client.await([&] { return !client.message().isNull(); }, u"the offer"_s);
    client.confirm();
    ASSERT_EVENTUALLY(paid.arrived());

    exitRoom(server, client, {});
    client.await([&] { return !room && client.page<LiveListPage>(); }, u"the live list"_s);
    tapChannel(client, seed::FreeChannel);
    EXPECT_EQ(client.message(), u"방송 입장 중 입니다."_s);
    client.confirm();

    paid.release();
    room = &awaitLiveRoom(client);
    EXPECT_EQ(room->channelInfo().idx, seed::PaidChannel);
    EXPECT_EQ(client.navigator().stack(Tab::Live).top().route, Route::BroadcastingView);
    EXPECT_EQ(server.account(seed::Viewer).hearts, 90);
}

// A portrait room shows no tabs, so the lists are driven directly.
TEST_F(Switching, FiftyInARowLeaveOnePlayerOneChatAndTheRightPicture)
{
    start({seed::BarsChannel, seed::PortraitChannel});
    TestWindow window(client);
    QList<QPointer<Player>> players;
    for (int round = 0; round < 25; ++round) {
        players << room->video()->player();
        if (round % 2 == 0)
            tapChannel(client, showLiveList(), seed::PortraitChannel);
        else
            showFavourites().channelClick(1);
        awaitChannel(seed::PortraitChannel);
        EXPECT_FALSE(room->layout()->split());

        players << room->video()->player();
        tapChannel(client, showLiveList(), seed::BarsChannel);
        awaitChannel(seed::BarsChannel);
        EXPECT_TRUE(room->layout()->split());
    }

    EXPECT_EQ(players.count(nullptr), 50);
    EXPECT_EVENTUALLY(server.connectionCount(devserver::Server::Chat) == 1);
    EXPECT_TRUE(isPresentIn(seed::BarsChannel));
    EXPECT_FALSE(isPresentIn(seed::PortraitChannel));
    EXPECT_TRUE(client.message().isNull());

    ASSERT_EVENTUALLY(hasPicture());
    // The software renderer draws the picture once it has been scaled, off the UI thread. With a graphics card, this
    // view has no player.
    const auto* output = window.await(u"vPlayer"_s).findChild<SoftwareVideoOutput*>();
    ASSERT_EVENTUALLY(!output->player() || !output->image().isNull());
    window.settle();
    window.screenshot(u"room-after-switches"_s);
    const QQuickItem* video = window.await(u"vPlayer"_s).parentItem();
    const QColor bar =
        window.grabWindow().pixelColor(video->mapToScene({0.2 * video->width(), 0.4 * video->height()}).toPoint());
    EXPECT_NEAR(bar.hue(), 60, 5) << "the second of the colour bars is yellow";
    EXPECT_GT(bar.saturation(), 200);
}

} // namespace
} // namespace pavilo::test
