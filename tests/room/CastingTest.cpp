/*
 * Runs a caster's broadcast from set-up through preview, start and end, and checks both what the
 * client shows and what the development server receives. The usual path is an HTTP start request,
 * then a createChannel call to the application server, and later one HTTP end request. Tests steer
 * it by holding, refusing or killing parts of the server, and by moving a fake clock and device.
 * Since requests travel asynchronously, a check that something was not sent, or not sent twice,
 * first waits for a later request to arrive.
 */
#include "RoomFixture.h"
#include "model/ParamUtil.h"
#include "room/BroadcastSettingPage.h"
#include "services/GlobalFunctions.h"
#include "services/Messages.h"
#include "support/Channels.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using pavilo::devserver::Server;

namespace pavilo::test {
namespace {

const QString start = u"mediaLive/start"_s;
const QString end = u"mediaLive/end"_s;
const QString cutOff = u"서버와의 통신이 끊어졌습니다."_s;

class Casting : public RoomTest {
protected:
    void SetUp() override
    {
        server.startMedia();
        client.startAs(seed::Caster);
    }

    // Returns as soon as the question is confirmed, without waiting for the start's answer, so a
    // caller can have that answer held, refused or garbled beforehand.
    void tapStart(BroadcastingViewPage& room)
    {
        room.broadcastingStartAlert();
        EXPECT_EQ(client.message(), u"방송을 시작하시겠습니까?"_s);
        client.confirm();
    }

    /// Whatever was sent before this has reached the server by then.
    void awaitRoundTrip()
    {
        // Counted before the request goes out, so that an earlier one cannot satisfy the wait:
        // with 2 already received, it takes a third to go on.
        const int before = server.http().count(u"denied"_s);
        client.services().functions.requestDeniedAPI();
        ASSERT_EVENTUALLY(server.http().count(u"denied"_s) > before);
    }
};

TEST_F(Casting, TheStartRegistersTheBroadcast)
{
    // The ampersand would cut the title short if it were sent unescaped among the form values. The
    // stored typeSave differs from the "rec" expected below, so a start that merely echoed the
    // account would be noticed.
    server.account(seed::Caster).setUp.insert({{u"typeSave"_s, u"none"_s}, {u"title"_s, u"밤 & 노래"_s}});
    const ChannelInfo record = goLive(client).channelInfo();
    EXPECT_TRUE(client.fake.device.isLandscape());
    EXPECT_EQ(server.http().count(u"fanRanking"_s), 1);

    const devserver::Request request = server.http().last(start);
    EXPECT_EQ(request.param("set", "title"), u"밤 & 노래"_s);
    EXPECT_EQ(request.param("set", "typeSave"), u"rec"_s);
    EXPECT_EQ(request.param("set", "chating"), u"chat1"_s);
    EXPECT_EQ(request.param("set", "screenType"), u"L"_s);
    EXPECT_EQ(request.param("set", "channel"), client.services().holders.connect_app_url);

    // Registration goes over a separate connection after the HTTP start, so the call's arguments
    // can be read once the server has marked the channel registered.
    ASSERT_EVENTUALLY(server.channel(record.idx).registered);
    const QVariantMap sent = server.app().last(u"createChannel"_s).arguments.value(0).toMap();
    EXPECT_TRUE(sent[u"casterStream"_s].toString().endsWith(u'/' + record.idx));
    EXPECT_EQ(ParamUtil::paramBase64Decoder(sent[u"greeting"_s].toString()),
              server.account(seed::Caster).nick + u" 님의 방송입니다."_s);
}

// A refused login on another server leaves the client on none; the start registers the broadcast back home.
TEST_F(Casting, AStartAfterAFailedMoveRegistersOnTheHomeServer)
{
    server.otherApp().failNext(u"setLogin"_s);
    tapChannel(client, seed::OtherServerChannel);
    client.awaitMessage(messages::badConnection);
    client.confirm();
    ASSERT_TRUE(client.services().holders.connect_app_url.isEmpty());

    // Clears the logins made so far, so that the single setLogin counted below belongs to the
    // start.
    server.app().forgetCalls();
    goLive(client);
    const QString home = server.addresses().app[0];
    EXPECT_EQ(server.http().last(start).param("set", "channel"), home);
    EXPECT_EQ(server.app().count(u"setLogin"_s), 1);
    EXPECT_EQ(client.services().holders.connect_app_url, home);
}

TEST_F(Casting, TheQualityChosenForOneBroadcastIsTheNextOnesToo)
{
    BroadcastForm& form = *openSetUp(client).form();
    form.castQualityChange(int(form.qualities().indexOf(u"일반화질"_s)));
    BroadcastingViewPage& first = goLive(client);
    EXPECT_EQ(publishedSize(first.channelInfo()), u"480,270"_s);
    exitRoom(server, client, {});
    expectRoomGone(client);

    BroadcastForm& again = *openSetUp(client).form();
    EXPECT_EQ(again.qualities().value(again.qualityIndex()), u"일반화질"_s);
    // Copied, as the page's own record is compared with the one handed to it.
    const ChannelInfo second = goLive(client).channelInfo();
    EXPECT_EQ(publishedSize(second), u"480,270"_s);
    // What the set-up page passed on, as opposed to the record the live room now holds. An idx
    // left here would carry the first broadcast's identity into the second.
    const ChannelInfo handedOver = client.navigator().stack(Tab::Cast).top().data.value<ChannelInfo>();
    EXPECT_TRUE(handedOver.idx.isEmpty() && handedOver.casterStream.isEmpty()) << "nothing of the first start";
}

// Each Ending supplies a cause and the message left on screen afterwards; an empty one means that
// nothing remains to be read.
class BroadcastEnds : public Casting, public testing::WithParamInterface<Ending> { };

TEST_P(BroadcastEnds, WithOneEndRequestAndTheCameraReleased)
{
    // Taken by value while the room exists, because the end request is checked after the page has
    // gone.
    const QString code = goLive(client).channelInfo().idx;
    ASSERT_TRUE(client.capture->anyOpen());

    GetParam().cause(server, client, code);
    expectRoomGone(client);
    EXPECT_EQ(client.message(), QString::fromUtf8(GetParam().message));
    // Waiting for the first request is not enough to rule out a second. The round trip lets a
    // duplicate already on its way arrive before the exact count is taken.
    ASSERT_EVENTUALLY(server.http().count(end) > 0);
    awaitRoundTrip();
    EXPECT_EQ(server.http().count(end), 1);
    EXPECT_EQ(server.http().last(end).param("where", "code"), code);
    EXPECT_EVENTUALLY(server.connectionCount(Server::Chat) == 0);
    EXPECT_EQ(client.navigator().stack(Tab::Cast).top().route, Route::BroadcastSetting);
}

const Ending endings[] = {
    {"OwnExit", exitRoom, ""},
    {"Background", goToBackground, ""},
    {"WindowClosed", [](DevServer&, TestClient& client, const QString&) { client.services().functions.appClose(); },
     ""},
    {"PageDestroyed",
     [](DevServer&, TestClient& client, const QString&) { client.navigator().selectTab(Tab::Settings); }, ""},
    {"MediaServerKilled", [](DevServer& server, TestClient&, const QString&) { server.kill(Server::Media); },
     "서버와의 통신이 끊어졌습니다."},
    {"ApplicationServerLost",
     [](DevServer& server, TestClient& client, const QString&) {
         server.kill(Server::App);
         client.awaitMessage(u"서버와의 접속이 끊겨\n프로그램을 종료합니다."_s);
         client.confirm();
     },
     ""},
    {"ChatLostFirst",
     [](DevServer& server, TestClient& client, const QString& code) {
         // The hold must be in place before the chat drops the caster, since that loss itself
         // sends the end request. Leaving while it is unanswered must not send another.
         devserver::Hold unanswered = server.http().holdNext(end);
         server.room(code).leave(seed::Caster);
         ASSERT_EVENTUALLY(unanswered.arrived());
         EXPECT_TRUE(client.capture->anyOpen());
         exitRoom(server, client, code);
     },
     ""},
};
INSTANTIATE_TEST_SUITE_P(Room, BroadcastEnds, testing::ValuesIn(endings), endingName);

/// A keyboard over the chat, and how far the chat rises for it on a screen 720 wide.
struct Keyboard {
    const char* name;
    const char* version;
    bool portrait;
    // Width by height as the system gives it. For the turned iOS case the keyboard's 480 is
    // therefore the width, in {480, 1280}.
    QSize reported;
    // With the 720 of the turned Android case, the iOS cases come to 720 - 80 = 640.
    int chatRise;
};

// Built on RoomTest rather than Casting, whose SetUp would start the client before the test could
// describe the device.
class CasterKeyboard : public RoomTest, public testing::WithParamInterface<Keyboard> { };

TEST_P(CasterKeyboard, IsMeasuredAsTheSystemReportsIt)
{
    FakeDevice& device = client.fake.device;
    device.version = QString::fromLatin1(GetParam().version);
    device.interfaces = {{u"en0"_s, true}, {u"wifi"_s, true}};
    // Given upright in every case; the room turns the device itself when the broadcast is not
    // portrait.
    device.display = {.width = 720, .height = 1280, .dpi = 320};
    server.startMedia();
    client.startAs(seed::Caster);
    BroadcastingViewPage& room = goLive(client, GetParam().portrait);
    ASSERT_EQ(device.isLandscape(), !GetParam().portrait);

    room.onChatBtnHandler();
    device.setSoftKeyboardRectangle(GetParam().reported);
    EXPECT_TRUE(room.layout()->keyboardUp());
    EXPECT_EQ(room.layout()->keyboardHeight(), GetParam().chatRise);
    // An empty rectangle stands for the keyboard being put away.
    device.setSoftKeyboardRectangle({});
    EXPECT_FALSE(room.layout()->keyboardUp());
}

// iOS reports a turned caster's keyboard on its side, and lifts the chat 80 less.
const Keyboard keyboards[] = {
    {"AndroidTurned", "AND 1.0", false, {1280, 480}, 720},
    {"IOSTurned", "IOS 17", false, {480, 1280}, 640},
    {"IOSUpright", "IOS 17", true, {720, 480}, 640},
};
INSTANTIATE_TEST_SUITE_P(Room, CasterKeyboard, testing::ValuesIn(keyboards),
                         [](const testing::TestParamInfo<Keyboard>& info) { return std::string(info.param.name); });

TEST_F(Casting, LeavingThePreviewSendsNothing)
{
    openPreview(client);
    ASSERT_TRUE(client.capture->anyOpen());
    client.back();
    EXPECT_EQ(client.message(), u"방송을 취소하시겠습니까?"_s);
    client.confirm();
    expectRoomGone(client);

    // Declining the start question leaves the preview too, without the second question that going
    // back asks.
    openPreview(client).broadcastingStartAlert();
    client.cancel();
    expectRoomGone(client);
    awaitRoundTrip();
    EXPECT_EQ(client.message(), QString());
    EXPECT_EQ(server.http().count(start) + server.http().count(end), 0);
}

TEST_F(Casting, AStartThatFailsLeavesWithTheReason)
{
    // The reason outlives the room: it is awaited first, the page is then seen to go, and the
    // message is confirmed last so that the next attempt begins with none showing.
    const auto expectFailure = [this](const QString& message) {
        tapStart(openPreview(client));
        client.awaitMessage(message);
        expectRoomGone(client);
        client.confirm();
    };
    server.http().refuseNext(start, u"정지된 계정입니다."_s);
    expectFailure(u"정지된 계정입니다."_s);
    server.http().rawNext(start, "<html>");
    expectFailure(cutOff);
    // Neither a refusal nor an unreadable answer gives the client a broadcast to end.
    EXPECT_EQ(server.http().count(end), 0);

    // Here the HTTP start succeeds and the stream fails afterwards, so the accepted broadcast has
    // to be ended.
    server.kill(Server::Media);
    expectFailure(cutOff);
    EXPECT_EVENTUALLY(server.http().count(end) == 1);
}

TEST_F(Casting, AStartAcceptedAfterLeavingIsEndedAtOnce)
{
    // Keeps the start unanswered while the caster leaves, so that its acceptance comes when no
    // room is there to take it.
    devserver::Hold answer = server.http().holdNext(start);
    BroadcastingViewPage& room = openPreview(client);
    tapStart(room);
    ASSERT_EVENTUALLY(answer.arrived());
    room.broadcastingStartAlert();
    EXPECT_EQ(client.message(), QString()) << "a second tap does nothing";

    client.back();
    client.confirm();
    expectRoomGone(client);
    answer.release();
    ASSERT_EVENTUALLY(!server.state().findChannelOf(seed::Caster));
    EXPECT_EQ(server.app().count(u"createChannel"_s), 0);
    EXPECT_FALSE(client.capture->anyOpen());
}

TEST_F(Casting, NoBroadcastStartsWhileAPaidEntryAwaitsItsAnswer)
{
    server.feed(seed::PaidChannel);
    devserver::Hold paid = payHeld(server, client, [&] { tapChannel(client, seed::PaidChannel); });

    BroadcastSettingPage& setUp = openSetUp(client);
    setUp.form()->title = u"시험 방송"_s;
    setUp.broadCastStart();
    EXPECT_EQ(client.message(), u"방송 입장 중 입니다."_s);
    // The refused start leaves the caster on the set-up page, and the pending entry still wins
    // once its answer is released.
    EXPECT_EQ(client.navigator().stack(Tab::Cast).top().route, Route::BroadcastSetting);
    client.confirm();

    paid.release();
    EXPECT_EQ(awaitLiveRoom(client).channelInfo().idx, seed::PaidChannel);
    EXPECT_EQ(client.navigator().selectedTab(), Tab::Live);
    EXPECT_EQ(server.account(seed::Caster).hearts, 90);
}

TEST_F(Casting, TheEventRankingGoesRoundThroughTheChatUntilItCloses)
{
    const QString poll = u"getRealTimeRanking"_s;
    server.state().eventStep = u"run_rolling"_s;
    BroadcastingViewPage& room = goLive(client);
    ScrollingList& ticker = *room.rankingScrolling();
    // A reference to the server's own chat data, so later reads see what the room has published
    // since.
    const QVariantMap& flags = server.room(room.channelInfo().idx).chat.data();

    // The record is held from the poll on tick 1, and sent on tick 10 or, if it came too late for that, 70.
    ASSERT_EVENTUALLY((client.fake.clock.advance(1s), ticker.running()));
    EXPECT_THAT(ticker.list_txt().toStdString(), testing::StartsWith(" 1등:"));
    EXPECT_THAT(flags[u"viewRankingScrolling"_s].toMap().keys(), testing::Not(testing::Contains(u"sessKey"_s)));

    ticker.stopRolling();
    server.state().eventStep = u"close"_s;
    bool closed = false;
    // Declared after the flag, so it is destroyed first and disconnects the lambda before the flag
    // it writes to is gone.
    QObject context; // the room outlives this frame
    QObject::connect(room.chatComponent(), &ChattingComponent::viewEventRanking, &context,
                     [&](const QVariant& record) { closed |= record.toMap()[u"step"_s] == u"close"_s; });
    // The comma expression moves the clock one second at each check, so the waiting itself drives
    // the room's timers.
    ASSERT_EVENTUALLY((client.fake.clock.advance(1s), closed));
    // Lets polls already sent arrive, so that they are counted here and not mistaken for new ones
    // below.
    awaitRoundTrip();
    const int polls = server.http().count(poll);
    client.fake.clock.advance(600s);
    // The start asked for the fan ranking once, so a second request shows that the room's timers
    // did run during the 600 seconds. Without it, an unchanged poll count could just mean that
    // nothing had fired.
    EXPECT_EVENTUALLY(server.http().count(u"fanRanking"_s) >= 2);
    awaitRoundTrip();
    EXPECT_EQ(server.http().count(poll), polls);
}

} // namespace
} // namespace pavilo::test
