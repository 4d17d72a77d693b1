/*
 * Takes one viewer's client through visits to a broadcast: how they end, what is told afterwards,
 * and how the room reacts to ticks, a switch of channel, rotation, taps and chat events. A test
 * causes things from the server's side through the dev server, and from the device's side through
 * the client's fakes. Timers run when the test advances the fake clock, while results that cross
 * the network are waited for. Many tests visit more than once, to show that one visit leaves
 * nothing behind for the next.
 */
#include "RoomFixture.h"
#include "services/AppService.h"
#include "services/GlobalFunctions.h"
#include "shell/LocalStore.h"
#include "shell/SharedObj.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pavilo::devserver::Server;

namespace pavilo::test {
namespace {

// The free channel is fed and the viewer logged in, but entering is left to each test, which may
// first have to change the device, the store or the channel.
class Watching : public RoomTest {
protected:
    void SetUp() override
    {
        server.feed(seed::FreeChannel);
        client.startAs(seed::Viewer);
    }

    devserver::ChatRoom& chat() { return server.room(seed::FreeChannel); }
};

class WatchEnds : public Watching, public testing::WithParamInterface<Ending> { };

// Each way of ending is followed by a second, ordinary visit, which must open and close without a
// message. That shows that the first left no state behind.
TEST_P(WatchEnds, WithItsMessageAndTheNextRoomOpens)
{
    watch(client, seed::FreeChannel);
    client.fake.device.setDeviceOrientation(Device::Orientation::RotatedLeft);
    ASSERT_TRUE(client.fake.device.isLandscape());

    GetParam().cause(server, client, seed::FreeChannel);
    expectRoomGone(client);
    EXPECT_EQ(client.message(), QString::fromUtf8(GetParam().message));
    EXPECT_EVENTUALLY(server.connectionCount(Server::Chat) == 0);

    if (!client.message().isEmpty())
        client.confirm();
    // One of the endings kills the media server, and the next visit needs it back.
    server.resume(Server::Media);
    // Another channel, because some endings leave the first one without its feed or with castStop
    // set in its chat.
    server.feed(seed::BarsChannel);
    watch(client, seed::BarsChannel);
    exitRoom(server, client, {});
    expectRoomGone(client);
    EXPECT_EQ(client.message(), QString());
}

// The cause runs while the room is open and the device is in landscape; the last field is what the
// client must be showing once the room is gone.
const Ending endings[] = {
    {"OwnExit", exitRoom, ""},
    {"Background", goToBackground, ""},
    {"FeedStops", [](DevServer& server, TestClient&, const QString& code) { server.stopFeed(code); },
     "방송이 종료 되었습니다."},
    {"MediaServerKilled", [](DevServer& server, TestClient&, const QString&) { server.kill(Server::Media); }, ""},
    {"KickedOutUnderTheExitPrompt",
     [](DevServer& server, TestClient& client, const QString& code) {
         // The exit prompt is opened first, so the kick has to get its own message through
         // although another box is waiting for an answer.
         client.back();
         server.room(code).change(seed::Viewer, {{u"action"_s, u"kickOut"_s}});
         server.room(code).leave(seed::Viewer);
     },
     "방송에서 강제 퇴장 당하셨습니다."},
    {"StoppedByAnAdministrator",
     [](DevServer& server, TestClient&, const QString& code) {
         server.room(code).chat.set(u"castStop"_s, QVariantMap{{u"value"_s, true}});
     },
     "관리자에 의해 방송이 중단 되었습니다."},
};
INSTANTIATE_TEST_SUITE_P(Room, WatchEnds, testing::ValuesIn(endings), endingName);

TEST_F(Watching, AStreamThatCannotBeHadIsNotFound)
{
    // The first round has a running server but no feed for this channel, as SetUp feeds only the
    // free one. The second has no media server at all. The order matters, since the server stays
    // down once killed.
    for (const bool serverUp : {true, false}) {
        if (!serverUp)
            server.kill(Server::Media);
        tapChannel(client, seed::BarsChannel);
        client.awaitMessage(u"해당 방송을 찾을 수 없습니다."_s);
        expectRoomGone(client);
        client.confirm();
    }
}

TEST_F(Watching, ExitWithTheApplicationServerDownStopsEverythingAndReconnects)
{
    watch(client, seed::FreeChannel);
    // Only the client's own connection is closed. The exit must go through without it, and as the
    // server still runs, the client can then connect again by itself.
    client.services().appService.close();
    exitRoom(server, client, {});
    expectRoomGone(client);
    EXPECT_EVENTUALLY(server.connectionCount(Server::Chat) == 0);
    EXPECT_EVENTUALLY(client.services().appService.connected());
}

TEST_F(Watching, AFatalMessageOutlastsTheRoom)
{
    watch(client, seed::FreeChannel);
    client.services().functions.serviceCheckFault(FatalStatus::ConnectionLost);
    // Kept as it is shown, because the end of the feed brings a message of its own, which must not
    // take this one's place.
    const QString fatal = client.message();
    server.stopFeed(seed::FreeChannel);
    expectRoomGone(client);
    EXPECT_EQ(client.message(), fatal);
}

TEST_F(Watching, TheHeartStoreOpensOnlyAsTheRoomEnds)
{
    // The question comes up only after a delay, so the clock is moved 100 ms before the message is
    // checked.
    const auto orderHearts = [this] {
        emit client.services().sharedObj.orderHeart({});
        client.fake.clock.advance(100ms);
        EXPECT_EQ(client.message(), u"하트 구매페이지로 이동합니다.\n구매페이지 이동 시 방송(시청)이 종료됩니다."_s);
    };
    // A reference, so the sizes below count up over the three visits: 0 after the refusal, 1 after
    // the consent, 2 after the question that the room's end overtook.
    const QList<QUrl>& opened = client.fake.device.openedUrls;

    watch(client, seed::FreeChannel);
    orderHearts();
    client.cancel();
    exitRoom(server, client, {});
    expectRoomGone(client);
    EXPECT_EQ(opened.size(), 0);

    watch(client, seed::FreeChannel);
    orderHearts();
    client.confirm();
    expectRoomGone(client);
    EXPECT_EQ(opened.size(), 1);

    watch(client, seed::FreeChannel);
    orderHearts();
    // The question is still unanswered when the feed stops. The room ends anyway, and the store
    // opens just as if the user had agreed.
    server.stopFeed(seed::FreeChannel);
    expectRoomGone(client);
    EXPECT_EQ(opened.size(), 2);
}

// The way out that the user confirmed is taken at once, whatever box comes over the word that the store did not open;
// that word is told over the next page, after the room's close reason.
TEST_F(Watching, AHeartStoreThatCannotOpenSaysSoOverTheNextPage)
{
    // Without a browser the store's page cannot be opened, which is what brings up the message
    // awaited below.
    client.fake.device.hasBrowser = false;
    // Lets the change to the mobile network further down raise a box over the one about the store.
    client.services().store.setAuto3g4g(false);
    const QString cannotOpen = u"페이지를 열 수 없습니다."_s;

    watch(client, seed::FreeChannel);
    emit client.services().sharedObj.orderHeart({});
    client.fake.clock.advance(100ms);
    client.confirm();
    client.awaitMessage(cannotOpen);
    client.fake.device.changeNetwork({{u"mobile"_s, true}});
    expectRoomGone(client);
    // Either box may be on top at this point, so the wait is for a message of whatever kind, and
    // the next step sorts out which one it is.
    client.await([&] { return !client.message().isNull(); }, u"a message"_s);
    // Unless the room took it down unanswered as it went, the newer box is answered first.
    if (client.message() != cannotOpen)
        client.confirm();
    client.awaitMessage(cannotOpen);
    client.confirm();
    // Gives a repeated message the chance to show up before its absence is checked.
    processEvents();
    EXPECT_TRUE(client.message().isNull());
    // Back on wifi, so that the second visit is not met by the box about the mobile network.
    client.fake.device.changeNetwork({{u"wifi"_s, true}});

    watch(client, seed::FreeChannel);
    // This time the clock is not advanced and nothing is confirmed: the order is still pending
    // when the feed stops. The reason for the close must come first, and the word about the store
    // once that is confirmed.
    emit client.services().sharedObj.orderHeart({});
    server.stopFeed(seed::FreeChannel);
    expectRoomGone(client);
    client.awaitMessage(u"방송이 종료 되었습니다."_s);
    client.confirm();
    client.awaitMessage(cannotOpen);
}

TEST_F(Watching, TheTickRefreshesTheCountersUntilTheChatIsLost)
{
    server.channel(seed::FreeChannel).recommendations = 1200;
    BroadcastingViewPage& room = watch(client, seed::FreeChannel);
    RoomTick& tick = *room.tick();
    ASSERT_EVENTUALLY(tick.recom_num() == u"1,200");

    // The page keeps showing 1,200 until it asks the server again, so seeing 7 proves a refresh.
    server.channel(seed::FreeChannel).recommendations = 7;
    const QPointF before = tick.watermark();
    client.fake.clock.advance(19s);
    EXPECT_NE(tick.watermark(), before);
    ASSERT_EVENTUALLY(tick.recom_num() == u"7");
    // The total for the visit so far, so asking the server on every small step of the clock would
    // show up here as a higher count.
    EXPECT_EQ(server.http().count(u"mediaInfo"_s), 2);

    bool lost = false;
    QObject context; // the room outlives this frame
    QObject::connect(room.chatComponent(), &ChattingComponent::closeRequested, &context, [&lost] { lost = true; });
    chat().leave(seed::Viewer);
    ASSERT_EVENTUALLY(lost);
    const QPointF last = tick.watermark();
    // Longer than the 19 s that were enough to move the watermark above, so standing still means
    // that the tick has stopped. The video must play on all the same.
    client.fake.clock.advance(20s);
    EXPECT_EQ(tick.watermark(), last);
    EXPECT_EQ(room.video()->player()->status(), Player::Status::Playing);

    exitRoom(server, client, {});
    expectRoomGone(client);
    EXPECT_EQ(client.message(), QString());
}

TEST_F(Watching, ASwitchKeepsThePageAndNothingOfTheOldVisit)
{
    server.feed(seed::PortraitChannel);
    // A first visit yields the channel's details and watch data that a switch needs. Both are put
    // in the Admission before the room is left.
    const ChannelInfo portrait = watch(client, seed::PortraitChannel).channelInfo();
    const Admission accepted{portrait, *client.services().holders.live_watch_data};
    exitRoom(server, client, {});
    expectRoomGone(client);

    BroadcastingViewPage& room = watch(client, seed::FreeChannel);
    // Blinds the video, and then another tab is chosen, so that state carried over from the old
    // visit would be visible after the switch.
    chat().chat.set(u"adminBlind"_s, QVariantMap{{u"value"_s, true}});
    ASSERT_EVENTUALLY(room.video()->blind());
    room.layout()->selectTab(RoomLayout::LiveListTab);

    room.switchBroadcast(accepted);
    ASSERT_EVENTUALLY(server.room(portrait.idx).list.data().contains(seed::Viewer));
    // The same object must still be the current page: a switch refills the page and does not open
    // a second one.
    ASSERT_EQ(client.page<BroadcastingViewPage>(), &room);
    EXPECT_EVENTUALLY(!chat().list.data().contains(seed::Viewer));
    EXPECT_EQ(client.services().holders.channel_now_data->idx, portrait.idx);
    EXPECT_EQ(room.header()->broad_title, server.channel(portrait.idx).title);
    EXPECT_FALSE(room.video()->blind());
    EXPECT_EQ(room.layout()->tab(), RoomLayout::ChatTab);
    // The portrait broadcast must stay upright although the device is turned.
    client.fake.device.setDeviceOrientation(Device::Orientation::RotatedRight);
    EXPECT_FALSE(room.orientation()->turned());

    // Going to the background in the middle of a switch ends the old stream, and the next one waits for the return.
    const QPointer<Player> old = room.video()->player();
    room.switchBroadcast(accepted);
    client.fake.device.setActive(false);
    ASSERT_EVENTUALLY(!old && client.page<BroadcastingViewPage>() == &room);
    EXPECT_FALSE(room.play_on());
    // Counted while in the background. Exactly one more deadline after the return shows that the
    // new stream was not already being requested before it.
    const int deadlines = client.fake.clock.pending(Clock::Purpose::Deadline);
    client.fake.device.setActive(true);
    EXPECT_EQ(client.fake.clock.pending(Clock::Purpose::Deadline), deadlines + 1) << "the media server's";
    ASSERT_EVENTUALLY(room.play_on());
}

TEST_F(Watching, OrientationKeyboardAndTaps)
{
    // With automatic rotation off, turning the device sideways must not change the layout, but the
    // rotation button still does. Holding the device upside down brings the split layout back even
    // so.
    client.services().store.setAutoRotation(false);
    BroadcastingViewPage& room = watch(client, seed::FreeChannel);
    RoomLayout& layout = *room.layout();
    FakeDevice& device = client.fake.device;

    layout.selectTab(RoomLayout::FavorListTab);
    device.setDeviceOrientation(Device::Orientation::RotatedRight);
    EXPECT_TRUE(layout.split()) << "the rotation lock is on";
    room.orientation()->broadRotationClick();
    EXPECT_FALSE(layout.split());
    EXPECT_EQ(layout.tab(), RoomLayout::ChatTab);
    device.setDeviceOrientation(Device::Orientation::UpsideDown);
    EXPECT_TRUE(layout.split());

    // The first tap on the background only closes the user list and leaves the top bar alone.
    layout.visibleUserList();
    layout.clickBackgroundHandler();
    EXPECT_FALSE(layout.user_list_on());
    EXPECT_TRUE(layout.topbar_on());

    room.onChatBtnHandler();
    // The top bar gives way to the keyboard and is back once the keyboard has gone.
    device.setSoftKeyboardHeight(800);
    EXPECT_FALSE(layout.topbar_on());
    room.clickViewRate();
    EXPECT_TRUE(room.video()->wideAspect());
    device.setSoftKeyboardHeight(0);
    EXPECT_FALSE(room.chatComponent()->chat_input_on());
    // For one second after the keyboard closes, taps on the background are ignored: at 999 ms the
    // top bar stays, at 1000 ms the same tap hides it.
    client.fake.clock.advance(999ms);
    layout.clickBackgroundHandler();
    EXPECT_TRUE(layout.topbar_on());
    client.fake.clock.advance(1ms);
    layout.clickBackgroundHandler();
    EXPECT_FALSE(layout.topbar_on());

    // The second tap leaves the wide aspect again: 1080 wide at 4:3 gives a height of 1080 × 3 / 4
    // = 810.
    room.clickViewRate();
    EXPECT_EQ(room.video()->player()->videoArea().size(), QSizeF(1080, 810));
}

TEST_F(Watching, HeartsAndFanSoundsComeThroughTheChat)
{
    BroadcastingViewPage& room = watch(client, seed::FreeChannel);
    chat().sendHearts(seed::Viewer2, 100);
    ASSERT_EVENTUALLY(room.hearts()->sticker().contains(u"100"));

    // The caster's client announces who enters.
    const QString casterId = server.channel(seed::FreeChannel).casterId;
    // Three announcements but two sounds: vipIn is silent, while kingFan and hotFan each play
    // their own, in the order they arrive.
    for (const QString& code : {u"vipIn"_s, u"kingFan"_s, u"hotFan"_s})
        chat().addLineFrom(casterId, {{u"action"_s, u"info"_s}, {u"msgcode"_s, code}, {u"nickName"_s, u"팬"_s}});
    const QList<QUrl> sounds{u"qrc:/assets/sounds/kingBgm.wav"_s, u"qrc:/assets/sounds/hotBgm.wav"_s};
    // Compares the whole list, so a sound for vipIn, a repeat or a changed order would keep it
    // from ever matching.
    EXPECT_EVENTUALLY(client.fake.device.playedSounds == sounds);
}

} // namespace
} // namespace pavilo::test
