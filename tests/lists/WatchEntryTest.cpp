/*
 * Follows a tap on a channel through WatchEntry, from the checks made on the client through the
 * watch request and a possible payment to the room that opens. The fixture connects to the entry's
 * signals and records rooms, verification requests and reloads, and the tests compare these with
 * the messages on screen and the requests the server counted. The first group runs for five lists,
 * whose rules differ, so expectations are often chosen with from() or inRoom(). The second runs
 * for the live tab alone. A request on its way is marked in variables shared through the client's
 * services, so one entry can block another.
 */
#include "lists/WatchEntry.h"

#include "Fixture.h"
#include "model/GlobalVars.h"
#include "services/GlobalFunctions.h"
#include "services/Messages.h"
#include "shell/GenericPopups.h"
#include "shell/PopupManager.h"
#include "support/Channels.h"

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;
using enum WatchSource;

namespace {

const QString watch = u"dealLive/watch"_s;
const QString spon = u"dealLive/spon"_s;
const QString entering = u"방송 입장 중 입니다."_s;
const QString ticketOffer = u"풀방입니다.\n풀방 입장권을 구매 하시겠습니까?"_s;
const QString badConnection = u"서버와의 연결이 좋지 않습니다."_s;

/// Every test runs once for each of the five lists.
class Entry : public ListsTest, public testing::WithParamInterface<WatchSource> {
protected:
    // An empty id starts as a guest.
    void start(const QString& id = seed::Viewer)
    {
        id.isEmpty() ? client.startAsGuest() : client.startAs(id);
        awaitLiveList(client);
        makeEntry();
    }

    void makeEntry()
    {
        entry = std::make_unique<WatchEntry>(client.services(), GetParam());
        QObject::connect(entry.get(), &WatchEntry::accepted, [this](const Admission& admission) {
            rooms << admission.channel;
            // Lets go of the entry once its room is recorded, so the same object can take the next
            // tap in a test.
            entry->abandon();
        });
        QObject::connect(entry.get(), &WatchEntry::verificationWanted,
                         [this](const QVariant& data) { verifications.append(data); });
        QObject::connect(entry.get(), &WatchEntry::reloadWanted, [this] { ++reloads; });
    }

    void tap(const QString& code)
    {
        // The record is built anew from the server's present state, so a price or limit changed by
        // a test shows in the next tap.
        entry->enter(ChannelInfo::buildChannelInfo(server.records().channel(server.channel(code))));
    }
    void awaitRoom(int count = 1)
    {
        // Waits for the exact number. Tests that enter several rooms either clear the list first
        // or pass the running total.
        client.await([&] { return rooms.size() == count; }, u"the room"_s);
    }
    void awaitBox()
    {
        // For boxes whose text is not checked, or differs between the lists.
        client.await([&] { return !client.message().isNull(); }, u"a message"_s);
    }
    static bool from(std::initializer_list<WatchSource> sources) { return QList(sources).contains(GetParam()); }
    static bool inRoom() { return from({RoomLive, RoomFavor}); }

    // Uses the client's services, and is destroyed before them because the client belongs to the
    // base fixture.
    std::unique_ptr<WatchEntry> entry;
    QList<ChannelInfo> rooms;
    QVariantList verifications;
    int reloads = 0;
};

std::string listName(const testing::TestParamInfo<WatchSource>& info)
{
    // Indexed by position, so the names must keep the order of the values given at the
    // instantiation below, and a new list needs a name here too.
    return std::array{"LiveTab", "FavorTab", "Ranking", "RoomLive", "RoomFavor"}[info.index];
}

INSTANTIATE_TEST_SUITE_P(Lists, Entry, testing::Values(LiveTab, FavorTab, Ranking, RoomLive, RoomFavor), listName);

TEST_P(Entry, CompletesTheRecordFromTheAnswer)
{
    start();
    http().editNext(watch, [](QVariant& answer) {
        for (const char* name : {"server", "serverChat", "pcodeCodec", "encodeH264", "screenType", "deviceType"})
            devserver::setPath(answer, u"data.media."_s + name, u"new"_s);
    });
    tap(seed::OtherServerChannel);
    EXPECT_TRUE(entry->busy());
    // A second tap while the first is on its way only shows the message; the room that opens is
    // still that of the first tap, and one watch request is sent.
    tap(seed::FreeChannel);
    EXPECT_EQ(client.message(), entering);
    awaitRoom();

    // LiveTab and RoomLive take stream and chat server from the answer, keep their own screen and
    // device type, and move to the channel's server. The other lists do the reverse; only the
    // streaming server comes from the answer everywhere.
    const bool live = from({LiveTab, RoomLive});
    const ChannelInfo& room = rooms[0];
    EXPECT_EQ(room.idx, seed::OtherServerChannel);
    EXPECT_EQ(room.casterRtmpServer, u"new"_s);
    EXPECT_EQ(room.casterStream, live ? u"onair/new"_s : u"onair/8003"_s);
    EXPECT_EQ(room.casterChatServer, live ? u"new"_s : server.addresses().chat);
    EXPECT_EQ(room.screenType + room.deviceType, live ? u"Lwin"_s : u"newnew"_s);
    // Only the live tab takes this field from the answer, so RoomLive parts from it here.
    EXPECT_EQ(room.encodeH264, from({LiveTab}) ? u"new"_s : u"Y"_s);
    EXPECT_EQ(server.otherApp().isLoggedIn(seed::Viewer), live);
    EXPECT_EQ(http().count(watch), 1);
    EXPECT_FALSE(entry->busy());
}

TEST_P(Entry, OnlyTheTabsAreGuarded)
{
    start({});
    tap(seed::FreeChannel);
    // The lists inside a room ask no login question, so the guest's entry goes on there and stays
    // busy.
    EXPECT_EQ(client.message(), inRoom() ? QString() : messages::loginRequired);
    EXPECT_EQ(entry->busy(), inRoom());
}

TEST_P(Entry, AnIPhoneIsOfferedTheWebPlayer)
{
    client.fake.device.version = u"IOS 17"_s;
    start();
    tap(seed::FreeChannel);
    // FavorTab, Ranking and RoomFavor make no offer and enter the room directly.
    if (!from({LiveTab, RoomLive}))
        return awaitRoom();

    client.confirm();
    EXPECT_EQ(client.fake.device.openedUrls.value(0).query(), u"code=8001&sessKey="_s + holders().sessKey());
    // This channel opens in the client on the same device, so the offer depends on the channel as
    // well as the device.
    tap(seed::PortraitChannel);
    awaitRoom();
    EXPECT_EQ(rooms[0].casterStream, u"onair/8002"_s);
}

TEST_P(Entry, AnAdultSeesTheNoticeUntilItIsAccepted)
{
    start();
    tap(seed::AdultChannel);
    // Only the live tab shows the notice. Declining it sends no request and brings it up again at
    // the next tap; accepting it holds for later taps too.
    if (from({LiveTab})) {
        client.awaitPopup<AlertAdultPopup>().close(false);
        tap(seed::AdultChannel);
        client.awaitPopup<AlertAdultPopup>().close(true);
    }
    awaitRoom();
    tap(seed::AdultChannel);
    awaitRoom(2);
    // Two rooms, two requests: the declined notice has sent none.
    EXPECT_EQ(http().count(watch), 2);
}

TEST_P(Entry, AnUnverifiedUserIsRefusedAdultAndFullRooms)
{
    start(seed::Unverified);
    tap(seed::AdultChannel);
    EXPECT_EQ(client.message(), u"19금 방송입니다.\n성인 인증 후 시청이 가능합니다."_s);
    client.confirm();
    const QVariant pageData = from({LiveTab}) ? QVariantMap{{u"value"_s, u"cert"_s}} : QVariant();
    // The tabs ask for verification once, and only the live tab passes data along. Inside a room
    // the message is all that happens.
    EXPECT_EQ(verifications, inRoom() ? QVariantList() : QVariantList{pageData});

    // One-to-one rooms are refused in the words of the list, but Ranking treats them like any full
    // room and offers the ticket.
    tap(seed::DirectChannel);
    EXPECT_EQ(client.message(), from({Ranking})     ? ticketOffer
                                : from({RoomFavor}) ? u"방송 시청 중에는 1:1방에 입장하실 수 없습니다."_s
                                                    : u"풀방 입니다.\n입장하실 수 없습니다."_s);
    tap(seed::FullChannel);
    EXPECT_EQ(client.message(), ticketOffer);
    client.confirm();
    EXPECT_EQ(openedPage(), u"storeEntUnlimit"_s);
    EXPECT_FALSE(entry->busy());
}

TEST_P(Entry, ATicketOpensAFullRoomButNotAOneToOne)
{
    start(seed::Vip);
    tap(seed::FullChannel);
    awaitRoom();
    tap(seed::DirectChannel);
    // Ranking makes no difference between one-to-one and full, so the ticket lets the entry go on
    // there; the other lists refuse at once.
    EXPECT_EQ(entry->busy(), from({Ranking}));
}

TEST_P(Entry, APasswordGoesWithItsOwnEntryOnly)
{
    start();
    tap(seed::PasswordChannel);
    client.awaitPopup<MyPopupComponent>().close(false);
    tap(seed::PasswordChannel);
    client.awaitPopup<MyPopupComponent>().close(true, u"9999"_s);
    client.awaitMessage(u"비밀번호가 일치하지 않습니다."_s);
    // The cancelled prompt has sent nothing; only the wrong password reached the server.
    EXPECT_EQ(http().count(watch), 1);
    EXPECT_EQ(http().last(watch).param("password"), u"9999"_s);
    client.confirm();
    EXPECT_EQ(openedPage(), from({LiveTab, RoomLive}) ? QString() : u"storeCoin"_s);
    // The comparison with a bool expects one reload for the live tab and none elsewhere.
    EXPECT_EQ(reloads, from({LiveTab}));

    tap(seed::PasswordChannel);
    client.awaitPopup<MyPopupComponent>().close(true, seed::RoomPassword);
    // Tapped while the entry with the password is on its way, and must neither replace it nor
    // receive its password.
    tap(seed::FreeChannel);
    EXPECT_EQ(client.message(), entering);
    awaitRoom();
    EXPECT_EQ(rooms[0].casterStream, u"onair/8004"_s);

    tap(seed::PortraitChannel);
    awaitRoom(2);
    // The field must be absent for other channels, not just empty, so the check is on the field
    // names.
    for (const devserver::Request& request : http().requests(watch))
        EXPECT_EQ(request.fieldNames.contains(u"param[password]"), request.param("mediaCode") == seed::PasswordChannel);
}

TEST_P(Entry, PaysTheHeartsThatARefusalAsksFor)
{
    // Exactly enough for the two fees, 10 and 100, so nothing is left when the third offer is
    // confirmed.
    server.account(seed::Viewer).hearts = 110;
    start();
    for (const auto& [code, coin] : {std::pair{seed::PaidChannel, u"10"_s}, {seed::FanChannel, u"100"_s}}) {
        rooms.clear();
        tap(code);
        awaitBox();
        client.confirm();
        // Right after the confirmation LiveTab and RoomLive read as not busy, the others as busy,
        // yet the room comes in both cases; busy() alone does not tell whether one is still due.
        EXPECT_EQ(entry->busy(), !from({LiveTab, RoomLive}));
        awaitRoom();
        EXPECT_EQ(rooms[0].idx, code);
        EXPECT_EQ(http().last(spon).param("coin"), coin);
    }
    // One watch request per channel: after paying, the room opens without asking again.
    EXPECT_EQ(http().count(watch), 2);

    server.channel(seed::PaidChannel).entryHearts = 50;
    tap(seed::PaidChannel);
    awaitBox();
    client.confirm();
    EXPECT_EQ(openedPage(), u"storeCoin"_s);
    // With no hearts left the confirmation leads to the shop, and no third payment is sent.
    EXPECT_EQ(http().count(spon), 2);
}

TEST_P(Entry, ARequestSentIsCarriedThroughAReloadAndAnotherTap)
{
    server.account(seed::Viewer).hearts = 100;
    start();
    for (const auto& [code, request] : {std::pair{seed::FreeChannel, watch}, {seed::PaidChannel, spon}}) {
        SCOPED_TRACE(code.toStdString());
        rooms.clear();
        devserver::Hold answer = http().holdNext(request);
        tap(code);
        if (request == spon) {
            awaitBox();
            client.confirm();
        }
        // The request must have reached the server before abandon(), since the test is about an
        // entry that can no longer be called back.
        ASSERT_EVENTUALLY(answer.arrived());
        entry->abandon();
        tap(seed::PortraitChannel);
        EXPECT_EQ(client.message(), entering);
        client.confirm();

        answer.release();
        awaitRoom();
        // The room belongs to the request that was held, not to the channel tapped meanwhile.
        EXPECT_EQ(rooms[0].idx, code);
        EXPECT_FALSE(entry->busy());
    }
    EXPECT_EQ(server.account(seed::Viewer).hearts, 90);
    // One request for the free channel and one that brought the price; the taps made meanwhile
    // have added none.
    EXPECT_EQ(http().count(watch), 2);
    EXPECT_EQ(http().count(spon), 1);
}

// The price may still be on the screen when another list's entry goes on its way; paying then would make two.
TEST_P(Entry, AnOfferConfirmedWhileAnotherEntryIsOnItsWaySpendsNothing)
{
    server.account(seed::Viewer).hearts = 100;
    start();
    tap(seed::PaidChannel);
    awaitBox();
    // Belongs to a different list from the one under test, so the two entries share only the
    // client's services.
    WatchEntry other(client.services(), GetParam() == LiveTab ? FavorTab : LiveTab);
    devserver::Hold held = http().holdNext(watch);
    other.enter(ChannelInfo::buildChannelInfo(server.records().channel(server.channel(seed::FreeChannel))));
    ASSERT_EVENTUALLY(held.arrived());

    // Answers the price box, which is still open, while the other entry waits for the server.
    client.confirm();
    EXPECT_EQ(client.message(), entering);
    client.confirm();
    EXPECT_FALSE(entry->busy());
    held.release();
    // The shared mark has to be cleared before the next tap, or that would be turned away as well.
    ASSERT_EVENTUALLY(!client.services().vars.watch_request);
    EXPECT_EQ(http().count(spon), 0);
    EXPECT_EQ(server.account(seed::Viewer).hearts, 100);

    // The refused confirmation has spoilt nothing: the same offer can be accepted now, and 10
    // hearts are taken once.
    tap(seed::PaidChannel);
    awaitBox();
    client.confirm();
    awaitRoom();
    EXPECT_EQ(server.account(seed::Viewer).hearts, 90);
}

// The server has taken the hearts and answers with something that is no answer, or the answer is lost on the way,
// whether or not its list is still there. A word that comes after its list waits for the box on show.
TEST_P(Entry, APaymentWhoseAnswerCannotBeReadSaysSoAndReadsTheBalanceAgain)
{
    server.account(seed::Viewer).hearts = 100;
    start();
    const QString closeReason = u"방송이 종료되었습니다."_s;
    struct Case {
        const char* name;
        bool dropped;
        bool listGone;
        bool boxOnShow;
    };
    // Follows what the server should hold: five rounds at 10 hearts take it from 100 to 50.
    qint64 hearts = 100;
    for (const auto& [name, dropped, listGone, boxOnShow] :
         {Case{"garbled, with its list", false, false, false},
          {"garbled, after its list", false, true, false},
          {"garbled, after its list, behind a box", false, true, true},
          {"dropped, with its list", true, false, false},
          {"dropped, after its list, behind a box", true, true, true}}) {
        SCOPED_TRACE(name);
        if (!entry)
            makeEntry();
        // The server remembers who has paid, so without this the next round would enter with no
        // offer to confirm.
        server.channel(seed::PaidChannel).sponsors.clear();
        tap(seed::PaidChannel);
        awaitBox();
        // Without an answer to the probe the client carries on.
        std::optional<devserver::Hold> probe;
        if (dropped) {
            probe = http().holdNext(u"probe"_s);
            http().dropNext(spon);
        } else {
            // The server has handled the payment by then; wrapping its answer in a list only makes
            // it unreadable for the client.
            http().editNext(spon, [](QVariant& answer) { answer = QVariantList{answer}; });
        }
        client.confirm();
        // Destroyed after the confirmation, so the rest must work without the entry: the message,
        // the new balance and the cleared mark.
        if (listGone)
            entry.reset();
        if (boxOnShow)
            client.services().popups.alert(closeReason);

        hearts -= 10;
        // The client's own balance has to drop as well, although the answer that would have told
        // it was lost or unreadable.
        ASSERT_EVENTUALLY(holders().login_data->coinHave == hearts);
        EXPECT_EQ(server.account(seed::Viewer).hearts, hearts);
        if (boxOnShow) {
            // The box already on show keeps its place, and the payment's message appears only
            // after it is confirmed.
            EXPECT_EQ(client.message(), closeReason);
            client.confirm();
        }
        // A lost connection and an unreadable answer are reported with different texts.
        client.awaitMessage(dropped ? badConnection : messages::noAnswer);
        client.confirm();
        EXPECT_TRUE(rooms.isEmpty());
        EXPECT_FALSE(client.services().vars.watch_request);
        // In the rounds without a list there is no entry left to ask.
        EXPECT_TRUE(!entry || !entry->busy());
    }

    // What was paid for is entered without paying again.
    makeEntry();
    tap(seed::PaidChannel);
    awaitRoom();
    EXPECT_EQ(server.account(seed::Viewer).hearts, hearts);
    // One payment for each of the five rounds and none for this last entry, because the sponsors
    // were not cleared before it.
    EXPECT_EQ(http().count(spon), 5);
}

// A suite name of its own keeps these tests from running for all five lists.
class LiveEntry : public Entry { };
INSTANTIATE_TEST_SUITE_P(Lists, LiveEntry, testing::Values(LiveTab), listName);

TEST_P(LiveEntry, ADroppedConnectionDoesNotPayTheFeeTwice)
{
    server.account(seed::Viewer).hearts = 100;
    start();
    tap(seed::PaidChannel);
    awaitBox();
    // The server still takes the hearts, and only the answer is lost, so sending the payment again
    // would charge twice.
    http().dropNext(spon);
    client.confirm();

    // Waits until the client has reacted, either by probing the connection or by opening the room;
    // counting earlier would prove nothing.
    ASSERT_EVENTUALLY(http().count(u"probe"_s) > 0 || !rooms.isEmpty());
    EXPECT_EQ(http().count(spon), 1);
    EXPECT_EQ(server.account(seed::Viewer).hearts, 90);
}

// On an iPhone the client does not exit by itself, so an answer can still come after the fatal message.
TEST_P(LiveEntry, NothingOpensOnceTheClientIsEnding)
{
    server.account(seed::Viewer).hearts = 100;
    start();
    devserver::Hold paid = payHeld([&] { tap(seed::PaidChannel); });
    // Changed only after the payment is on its way, because on this device the live tab could
    // offer the web player instead of entering.
    client.fake.device.version = u"IOS 17"_s;
    server.app().endLogin(seed::Viewer);
    const QString elsewhere = u"다른곳에서 로그인 하였습니다.\n어플리케이션을 종료합니다."_s;
    client.awaitMessage(elsewhere);

    paid.release();
    ASSERT_EVENTUALLY(!client.services().vars.watch_request);
    EXPECT_TRUE(rooms.isEmpty());
    // No watch data may be left either, and the message about the other login must stay the one on
    // screen.
    EXPECT_FALSE(holders().live_watch_data);
    EXPECT_EQ(client.message(), elsewhere);
    EXPECT_FALSE(entry->busy());
}

TEST_P(LiveEntry, AChannelThatNamesNoServerIsEnteredOnThePresentOne)
{
    start();
    // Only the id and the limit are set, so no server is named. That must count as the server
    // already connected to, not as a move.
    entry->enter({.idx = seed::FreeChannel, .userMax = 1});
    awaitRoom();
    EXPECT_EQ(holders().connect_app_url, server.addresses().app[0]);
}

TEST_P(LiveEntry, EveryFailureEndsTheEntry)
{
    start();
    // A readable answer of the wrong shape ends the entry without a message.
    http().rawNext(watch, "[]");
    tap(seed::FreeChannel);
    ASSERT_EVENTUALLY(!entry->busy());
    EXPECT_TRUE(client.message().isNull());

    server.otherApp().failNext(u"setLogin"_s);
    tap(seed::OtherServerChannel);
    client.awaitMessage(badConnection);
    client.confirm();
    EXPECT_FALSE(entry->busy());
    // Still the one from the first tap: the move to another server comes before the watch request,
    // so a failed move sends none.
    EXPECT_EQ(http().count(watch), 1);

    // With the probe left unanswered the drop is reported, and the entry has to be free for the
    // tap after it.
    http().holdNext(u"probe"_s);
    http().dropNext(watch);
    tap(seed::FreeChannel);
    client.awaitMessage(badConnection);
    EXPECT_FALSE(entry->busy());
    tap(seed::FreeChannel);
    awaitRoom();
}

// A move that fails leaves the connection on no server, so the next tap on a channel of that server moves again,
// and its room is watched where the user is logged in.
TEST_P(LiveEntry, AFailedMoveIsMadeAgainAtTheNextTap)
{
    start();
    devserver::AppServer& other = server.otherApp();
    struct Failure {
        QString step;
        bool silent;
    };
    // Covers a move that fails before the connection stands, one refused at login, and one whose
    // login is never answered.
    for (const auto& [step, silently] : {Failure{u"connect"_s, false}, {u"setLogin"_s, false}, {u"setLogin"_s, true}}) {
        SCOPED_TRACE((step + (silently ? u" unanswered"_s : u" refused"_s)).toStdString());
        rooms.clear();
        std::optional<devserver::Hold> silent;
        if (silently)
            silent = other.holdNext(step);
        else
            other.failNext(step);
        tap(seed::OtherServerChannel);
        if (silent) {
            // The deadline can run out only once the step has reached the server and is being
            // waited for.
            ASSERT_EVENTUALLY(silent->arrived());
            client.fake.clock.expireDeadlines();
        }
        client.awaitMessage(badConnection);
        client.confirm();
        // Empty means on no server. If the address were kept, the next tap would take the move as
        // done and skip it.
        EXPECT_TRUE(holders().connect_app_url.isEmpty());
        EXPECT_FALSE(entry->busy());

        // Taken after the failure, so the difference of one belongs to the second tap alone.
        const int connects = other.count(u"connect"_s);
        tap(seed::OtherServerChannel);
        awaitRoom();
        EXPECT_EQ(other.count(u"connect"_s), connects + 1);
        EXPECT_TRUE(other.isLoggedIn(seed::Viewer));
        EXPECT_EQ(holders().connect_app_url, server.addresses().app[1]);

        // Back to the environment's server, where the next failure starts.
        rooms.clear();
        tap(seed::FreeChannel);
        awaitRoom();
        EXPECT_EQ(holders().connect_app_url, server.addresses().app[0]);
    }
    // Two rooms in each of three rounds; the failed moves have sent no watch request.
    EXPECT_EQ(http().count(watch), 6);
}

} // namespace
