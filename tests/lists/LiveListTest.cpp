/*
 * Runs a client against a scripted server and checks how its list of live channels loads,
 * reorders, draws and hands over to a channel's room. The tests arrange refusals, failures or held
 * answers first, then call init() or tap a channel, and look at the rows, the popup message and
 * the requests counted by the server. Holds make the order of answers certain, and the fake clock
 * drives filling rows, turning banners and deadlines. Much of the state checked lives in
 * holders(), which the pages share, so what one page or entry leaves there shows up in the next.
 */
#include "Fixture.h"
#include "account/SettingPage.h"
#include "lists/FavorListPage.h"
#include "lists/LiveListPage.h"
#include "room/BroadcastingViewPage.h"
#include "services/Messages.h"
#include "shell/PopupManager.h"
#include "support/Channels.h"

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;
using testing::EndsWith;

namespace {

// The name under which the server counts, holds, refuses and answers the media part of a list
// fetch. The other part is getChannelList, asked of the application server.
const QString mediaList = u"mediaLive/list"_s;

class LiveTab : public ListsTest {
protected:
    /// The shared answers of start-up may come after the first list, so this is the second.
    LiveListComponent& start(const QString& id = seed::Viewer)
    {
        // An empty id starts a guest session instead of logging in.
        id.isEmpty() ? client.startAsGuest() : client.startAs(id);
        // Both answers must be in before the reload. A banner or ranking that came later would add
        // a row or change the order while a test is counting: the viewer's 10 channels make 11
        // rows with the banner.
        client.await([&] { return holders().banner_data && !holders().event_ranking_data.bjRank.isEmpty(); },
                     u"the shared answers"_s);
        return reload();
    }

    // Waits for the list before init() as well as after it, because an init() during a running
    // fetch sends no request of its own.
    LiveListComponent& reload()
    {
        awaitLiveList(client).init();
        return awaitLiveList(client);
    }

    /// Taps the paid channel with 100 hearts in hand and confirms its price; the server holds the "spon" it sent.
    /// \a meanwhile runs while the price is on the screen.
    devserver::Hold payForEntry(const std::function<void()>& meanwhile = {})
    {
        // The channel and the hearts are set before start(), so the list it returns already holds
        // the paid channel and the price can be met.
        server.feed(seed::PaidChannel);
        server.account(seed::Viewer).hearts = 100;
        LiveListComponent& list = start();
        return payHeld([&] { tapChannel(client, list, seed::PaidChannel); }, meanwhile);
    }
};

TEST_F(LiveTab, FillsRowByRowAndALaterResultReplacesTheRows)
{
    // With the banner refused, the row counts below are of channels alone.
    http().refuseNext(u"banner"_s, {});
    client.startAsGuest();
    LiveListComponent& list = *client.awaitPage<LiveListPage>().list();
    ASSERT_EVENTUALLY(!list.busy());
    // The answer is in but no row is: the first fill waits for the clock, and 30 ms of it bring 3
    // rows.
    EXPECT_EQ(list.rows()->rowCount(), 0);
    client.fake.clock.advance(30);
    EXPECT_EQ(list.rows()->rowCount(), 3);

    // The second call falls into the fetch of the first and sends nothing, so the media list is
    // counted twice in all: once for the first list, once for this pair.
    list.init();
    list.init();
    ASSERT_EVENTUALLY(!list.busy());
    EXPECT_EQ(list.rows()->rowCount(), 9); // A guest is not shown the adult channel.
    // All 9 rows stood there without the clock moving. Had the first fill gone on after being
    // replaced, this second would have added rows to them.
    client.fake.clock.advance(1000);
    EXPECT_EQ(list.rows()->rowCount(), 9);
    EXPECT_EQ(http().count(mediaList), 2);
    EXPECT_EQ(http().last(mediaList).field(u"search[limit][limit]"_s), u"500"_s);

    server.state().channels.clear();
    reload();
    EXPECT_EQ(list.rows()->rowCount(), 0);
    EXPECT_TRUE(list.notResult());
}

TEST_F(LiveTab, TheRankingAndTheBannerJoinTheFirstListWhenTheyComeAfterIt)
{
    // Both holds are placed before the start, since these requests go out during it.
    devserver::Hold ranking = http().holdNext(u"eventRanking"_s);
    devserver::Hold banner = http().holdNext(u"banner"_s);
    client.startAs(seed::Viewer);
    LiveListComponent& list = awaitLiveList(client);
    ASSERT_TRUE(ranking.arrived() && banner.arrived());
    EXPECT_FALSE(list.rows()->at(0)->banner);
    EXPECT_EQ(rowOf(list, seed::PortraitChannel), 0); // listed up
    // The marks of all rows joined to an empty string mean that no row has one before the ranking
    // is known.
    EXPECT_EQ(column(list.rows(), "rankMark").join(QString()), QString());

    ranking.release();
    ASSERT_EVENTUALLY(rowOf(list, seed::FreeChannel) == 0); // the event's top ranker
    EXPECT_EQ(rowOf(list, seed::PortraitChannel), 1);
    EXPECT_THAT(column(list.rows(), "rankMark").value(1).toStdString(), EndsWith("rankerBjList3.svg"));

    banner.release();
    ASSERT_EVENTUALLY(list.rows()->rowCount() == 11 && list.rows()->at(0)->banner);
    // The banner takes row 0 and moves the top ranker from 0 to 1. The count of 1 below shows that
    // neither late answer fetched the list again.
    EXPECT_EQ(rowOf(list, seed::FreeChannel), 1);
    EXPECT_EQ(list.banner()->pictures().size(), 3);
    EXPECT_EQ(http().count(mediaList), 1);
}

TEST_F(LiveTab, ABannerThatComesDuringAReloadThatFailsJoinsTheRowsKept)
{
    devserver::Hold banner = http().holdNext(u"banner"_s);
    client.startAs(seed::Viewer);
    LiveListComponent& list = awaitLiveList(client);
    ASSERT_TRUE(banner.arrived());
    ASSERT_EVENTUALLY(!list.fetching() && list.rows()->rowCount() == 10);
    // The two halves of the fetch are set up apart: the channel list fails, while the held media
    // list keeps the fetch open until the banner is in.
    devserver::Hold fetch = http().holdNext(mediaList);
    server.app().failNext(u"getChannelList"_s);
    list.init();
    ASSERT_EVENTUALLY(fetch.arrived());
    // Answers on connections of their own come in either order; this is for a banner that comes during the reload.
    banner.release();
    ASSERT_EVENTUALLY(holders().banner_data);
    ASSERT_TRUE(list.fetching());
    fetch.release();
    ASSERT_EVENTUALLY(!list.fetching());
    // The 10 rows from before the failed reload, plus the banner.
    EXPECT_EQ(list.rows()->rowCount(), 11);
    EXPECT_TRUE(list.rows()->at(0)->banner);
}

TEST_F(LiveTab, AFailedFetchEndsAndKeepsTheRows)
{
    LiveListComponent& list = start();
    http().holdNext(u"probe"_s);
    // Each case pairs a way to fail with the message expected. An empty one means that the failure
    // stays silent, as with the status 500 and the failed channel list.
    const std::pair<std::function<void()>, QString> failures[] = {
        {[&] { http().rawNext(mediaList, "7"); }, messages::noAnswer},
        {[&] { http().refuseNext(mediaList, u"잠시 후에"_s); }, u"잠시 후에"_s},
        {[&] { http().rawNext(mediaList, "", 500); }, {}},
        {[&] { server.app().failNext(u"getChannelList"_s); }, {}},
    };
    for (const auto& [arrange, message] : failures) {
        arrange();
        reload();
        EXPECT_EQ(client.message(), message);
        EXPECT_EQ(list.rows()->rowCount(), 11);
        EXPECT_FALSE(list.notResult());
        // Closes the popup so that the next case can't pass or fail on the message of this one.
        client.services().popups.closePopup();
    }

    // An accepted answer that lists nothing is an empty result, under the banner.
    http().answerNext(mediaList, QVariantMap{{u"successYN"_s, u"Y"_s}});
    reload();
    EXPECT_TRUE(list.notResult());
    EXPECT_EQ(list.rows()->rowCount(), 1);
    EXPECT_FALSE(reload().notResult());
}

TEST_F(LiveTab, ListsAdultChannelsByTheEnvironmentsRules)
{
    start();
    // A copy, because the loop below overwrites the shared login data with each user in turn.
    const UserRecord adult = *holders().login_data;
    UserRecord child = adult;
    child.authBirthdayAdultYN = u"N"_s;
    // A passed verification keeps the record without its id, which logs nobody in.
    UserRecord verified = child;
    verified.id.clear();
    const std::optional<UserRecord> users[] = {adult, child, std::nullopt, verified};

    // A reference into the shared data, so that the flags set below are the rules the next reload
    // goes by.
    Environment& rules = holders().version_data;
    QString* const flags[] = {&rules.displayAuthAdultYN, &rules.displayChildAdultYN, &rules.displayGuestAdultYN,
                              &rules.displayAdultYN};
    for (int set = 0; set < 4; ++set) {
        for (QString* flag : flags)
            *flag = flag == flags[set] ? u"Y"_s : u"N"_s;
        for (int user = 0; user < 4; ++user) {
            holders().login_data = users[user];
            // The first three flags each admit one kind of user, and the fourth admits everyone.
            // The verified record without an id counts as a guest, hence the min: for user 3 and
            // set 2, min(3, 2) is 2 and the channel is listed; for user 3 and set 1 it is not.
            EXPECT_EQ(rowOf(reload(), seed::AdultChannel) >= 0, set == std::min(user, 2) || set == 3) << set << user;
        }
    }
}

TEST_F(LiveTab, RowsAreReadyToDraw)
{
    server.account(u"minji"_s).nick = u"민지@selvo"_s;
    server.channel(seed::BarsChannel).users = 0;
    // The time is fixed before the rows are built, so that the address of the thumbnail can be
    // compared as a whole.
    client.fake.clock.setNow(QDateTime(QDate(2024, 5, 9), QTime(5, 3)));
    LiveListComponent& list = start();
    // Reads one role of a channel's row as text. A code without a row gives an empty string, as
    // value() does for an index outside the list.
    const auto cell = [&](const QString& code, const char* role) {
        return column(list.rows(), role).value(rowOf(list, code)).toStdString();
    };

    EXPECT_TRUE(list.rows()->at(0)->banner);
    EXPECT_EQ(cell(seed::PortraitChannel, "caster"), "민지@selvo(minji)");
    EXPECT_EQ(cell(seed::PortraitChannel, "viewers"), "149/300");
    EXPECT_THAT(cell(seed::PortraitChannel, "thumbnail"), EndsWith("?param[width]=280&param[height]=210&rand=953"));
    EXPECT_THAT(cell(seed::PortraitChannel, "listUpMark"), EndsWith("listupIcon.svg"));
    EXPECT_THAT(cell(seed::PortraitChannel, "levelMark"), EndsWith("rankerBjChat3.svg"));
    EXPECT_THAT(cell(seed::PortraitChannel, "rankMark"), EndsWith("rankerBjList3.svg"));
    EXPECT_THAT(cell(seed::PasswordChannel, "typeMark"), EndsWith("lock.svg"));
    EXPECT_THAT(cell(seed::PaidChannel, "typeMark"), EndsWith("charged.svg"));
    // Joined so that one comparison proves both marks empty.
    EXPECT_EQ(cell(seed::BarsChannel, "typeMark") + cell(seed::BarsChannel, "rankMark"), "");
    EXPECT_EQ(cell(seed::BarsChannel, "viewersShown"), "false");
}

TEST_F(LiveTab, TheBannerTurnsWhileItsRowExists)
{
    BannerRotation& banner = *start().banner();
    auto row = std::make_unique<QObject>();
    // The rotation turns on behalf of this object, which the test still owns and destroys below.
    banner.showIn(row.get());
    // Three pictures, one step every 3000 ms: from 0 to 1, to 2, round to 0 and on to 1.
    for (const int next : {1, 2, 0, 1}) {
        client.fake.clock.advance(3000);
        EXPECT_EQ(banner.current(), next);
    }
    row.reset();
    client.fake.clock.advance(3000);
    // Still 1 after another full interval, so the turning ended with the row.
    EXPECT_EQ(banner.current(), 1);
}

TEST_F(LiveTab, ABannerAnswerWithoutEntriesKeepsItsRow)
{
    server.state().banners = 0;
    LiveListComponent& list = start();
    EXPECT_TRUE(list.rows()->at(0)->banner);
    // With no entries, neither a turn of the clock nor a click on the banner may reach for a
    // picture or a link.
    list.banner()->showIn(&list);
    client.fake.clock.advance(3000);
    list.banner()->openLink();
    EXPECT_TRUE(client.fake.device.openedUrls.isEmpty());
}

TEST_F(LiveTab, ANewPageStartsFromTheServersOrderAndMayBeTheLeagues)
{
    start().orderByChangeHandler(2);
    // Differs from the 2 chosen on the first page, so the 1 read below must come from the shared
    // data and not from that page.
    holders().sort_data = SortType{1};
    client.navigator().stack(Tab::Live).push(Route::LiveList, u"vorlinga"_s);
    EXPECT_EQ(awaitLiveList(client).sortNum(), 1);
    EXPECT_EQ(http().count(u"mediaLiveVorlinga"_s), 1);
    EXPECT_EQ(server.app().last(u"getChannelList"_s).arguments, QVariantList{u"vorlinga"_s});
}

TEST_F(LiveTab, AnEntryLogsInOnTheChannelsServerAndTheReloadMovesBack)
{
    start();
    devserver::Hold login = server.otherApp().holdNext(u"setLogin"_s);
    // The refusal ends the entry after the login, which leaves the connection on the other server
    // for the reload to move back.
    http().refuseNext(u"dealLive/watch"_s, u"끝난 방송"_s);
    tapChannel(client, seed::OtherServerChannel);
    ASSERT_EVENTUALLY(login.arrived());
    // The request to watch waits for the login on the channel's server.
    EXPECT_EQ(http().count(u"dealLive/watch"_s), 0);
    login.release();
    client.awaitMessage(u"끝난 방송"_s);

    // Forgets the calls of the start, so that the getChannelList checked below is the one of the
    // reload.
    server.app().forgetCalls();
    client.confirm();
    awaitLiveList(client);
    EXPECT_EQ(server.app().last(u"getChannelList"_s).userId, seed::Viewer);
    EXPECT_EQ(holders().connect_app_url, server.addresses().app[0]);
    EXPECT_TRUE(client.message().isNull());
}

TEST_F(LiveTab, AReloadWhoseMoveBackFailsSaysSoAndTheNextMovesAgain)
{
    start();
    http().refuseNext(u"dealLive/watch"_s, u"끝난 방송"_s);
    tapChannel(client, seed::OtherServerChannel);
    client.awaitMessage(u"끝난 방송"_s);

    server.app().forgetCalls();
    // Fails the login that the reload needs on its way back. Without it no channel list is asked
    // for, and the fetch must still end.
    server.app().failNext(u"setLogin"_s);
    client.confirm();
    client.awaitMessage(messages::badConnection);
    EXPECT_FALSE(awaitLiveList(client).fetching());
    EXPECT_EQ(server.app().count(u"getChannelList"_s), 0);

    client.confirm();
    reload();
    EXPECT_EQ(server.app().last(u"getChannelList"_s).userId, seed::Viewer);
    EXPECT_EQ(holders().connect_app_url, server.addresses().app[0]);
}

TEST_F(LiveTab, AFetchEndsWhenAnEntryTakesTheConnectionFromUnderIt)
{
    LiveListComponent& list = start();
    const devserver::Hold channels = server.app().holdNext(u"getChannelList"_s);
    http().holdNext(u"dealLive/watch"_s);
    list.init();
    ASSERT_EVENTUALLY(channels.arrived());
    tapChannel(client, list, seed::OtherServerChannel);
    ASSERT_EVENTUALLY(http().count(u"dealLive/watch"_s) == 1);
    // The channel list is still held here, so the fetch ended through the loss of its connection
    // and not through an answer.
    EXPECT_FALSE(list.fetching());
}

/// Each step of the way to another application server, held in turn.
class LiveTabOnTheWay : public LiveTab, public testing::WithParamInterface<QString> { };

INSTANTIATE_TEST_SUITE_P(Steps, LiveTabOnTheWay, testing::ValuesIn(stepsToOtherServer()), stepName);

// From the tap on, the entry owns the connection's way to its channel's server. A reload leaves it there, the
// favourites wait for it, and the logout waits for the answer; its room is watched where it lives.
TEST_P(LiveTabOnTheWay, AReloadAnotherTabAndALogoutLeaveTheEntryToItsServer)
{
    LiveListComponent& list = start();
    // Held after start(), so that the step caught belongs to the entry and not to the start-up.
    devserver::Hold held = holdStep(server, GetParam());
    tapChannel(client, list, seed::OtherServerChannel);
    ASSERT_EVENTUALLY(held.arrived());

    // The mark is taken before init() sends the request, so that the media lists fetched earlier
    // don't satisfy the wait.
    const auto reloaded = markNext(server, client, mediaList);
    list.init();
    client.await(reloaded, u"the reload's media list"_s);
    const auto favourites = markNext(server, client, mediaList);
    client.navigator().selectTab(Tab::Favor);
    client.await(favourites, u"the favourites' media list"_s);
    client.navigator().selectTab(Tab::Settings);
    client.awaitPage<SettingPage>().user()->logoutClick();
    EXPECT_EQ(client.message(), messages::entering);
    client.confirm();
    // The logout was turned away with a message: the user is still logged in, and no logout
    // request is counted at the end.
    EXPECT_TRUE(holders().login_data);

    held.release();
    // The room opens on the live tab and brings it to the front, although the settings were
    // showing.
    ASSERT_EVENTUALLY(client.navigator().stack(Tab::Live).top().route == Route::BroadcastingView);
    EXPECT_EQ(client.navigator().selectedTab(), Tab::Live);
    EXPECT_EQ(holders().channel_now_data->idx, seed::OtherServerChannel);
    EXPECT_EQ(holders().live_watch_data->media.code, seed::OtherServerChannel);
    EXPECT_EQ(holders().connect_app_url, server.addresses().app[1]);
    EXPECT_TRUE(server.otherApp().isLoggedIn(seed::Viewer));
    EXPECT_EQ(http().count(u"dealLive/watch"_s), 1);
    EXPECT_EQ(http().count(u"logout"_s), 0);
}

TEST_F(LiveTab, APaidEntryOpensItsRoomThoughTheListReloadsAndIsTappedAgain)
{
    devserver::Hold paid = payForEntry();
    LiveListComponent& list = awaitLiveList(client);

    list.init();
    list.orderByChangeHandler(1);
    awaitRows(client, list);
    // A second tap during the entry gets a message instead of a room; the single watch request
    // counted below is that of the paid channel.
    tapChannel(client, list, seed::FreeChannel);
    EXPECT_EQ(client.message(), u"방송 입장 중 입니다."_s);
    client.confirm();

    expectPaidRoomOn(paid, Tab::Live);
    EXPECT_EQ(http().count(u"dealLive/watch"_s), 1);
}

TEST_F(LiveTab, APaidEntryAnsweredInTheBackgroundOpensItsRoomToPlayOnReturn)
{
    devserver::Hold paid = payForEntry();
    client.fake.device.setActive(false);
    expectPaidRoomOn(paid, Tab::Live);
    auto& room = client.awaitPage<BroadcastingViewPage>();

    // Nothing has called on the media server yet: its connection deadline starts with the return.
    const int deadlines = client.fake.clock.pending(Clock::Purpose::Deadline);
    client.fake.device.setActive(true);
    EXPECT_EQ(client.fake.clock.pending(Clock::Purpose::Deadline), deadlines + 1);
    ASSERT_EVENTUALLY(room.play_on());
}

TEST_F(LiveTab, APaidEntryOpensItsRoomEvenAfterTheUserHasLeftTheTab)
{
    devserver::Hold paid = payForEntry();

    client.navigator().selectTab(Tab::Favor);
    FavorListComponent& favourites = *client.awaitPage<FavorListPage>().list();
    client.await([&] { return !favourites.fetching(); }, u"the favourites"_s);
    favourites.channelClick(0);
    EXPECT_EQ(client.message(), u"방송 입장 중 입니다."_s);
    client.confirm();

    expectPaidRoomOn(paid, Tab::Live);
    EXPECT_EQ(client.navigator().selectedTab(), Tab::Live);
    EXPECT_EQ(http().count(u"dealLive/watch"_s), 1);
}

TEST_F(LiveTab, APaidEntryRefusedAfterTheUserHasLeftTheTabSaysWhy)
{
    // The hearts drop from 100 to 5 after the price was shown, so the client lets the payment go
    // and the server refuses it.
    devserver::Hold paid = payForEntry([&] { server.account(seed::Viewer).hearts = 5; }); // spent elsewhere meanwhile

    client.navigator().selectTab(Tab::Settings);
    // The change of tab is finished before the answer is let go, so the refusal meets a user who
    // has really left.
    client.await([&] { return client.navigator().isSettled(); }, u"the settings"_s);
    paid.release();
    client.awaitMessage(u"보유한 하트가 부족합니다.\n하트를 충전하시겠습니까?"_s);
    client.confirm();
    EXPECT_EQ(openedPage(), u"storeCoin"_s);
    EXPECT_EQ(client.navigator().selectedTab(), Tab::Settings);
    // The refused payment took nothing.
    EXPECT_EQ(server.account(seed::Viewer).hearts, 5);
}

TEST_F(LiveTab, AMessageSurvivesTheLoadOfEveryListPage)
{
    start();
    client.services().popups.alert(u"방송이 종료되었습니다."_s);
    for (const Tab tab : {Tab::Ranking, Tab::Favor, Tab::Live}) {
        client.navigator().selectTab(tab);
        QObject& page = client.awaitPage<ListPage>();
        // Some pages keep their rows in a list object and others hold them directly, so the page
        // itself stands in when it has no list.
        auto* list = page.property("list").value<QObject*>();
        const auto* rows = (list ? list : &page)->property("rows").value<QAbstractItemModel*>();
        // Every check also moves the clock 10 ms, since rows that fill one by one would not appear
        // while it stands still.
        ASSERT_EVENTUALLY((client.fake.clock.advance(10), rows->rowCount() > 0));
        EXPECT_EQ(client.message(), u"방송이 종료되었습니다."_s);
    }
}

} // namespace
