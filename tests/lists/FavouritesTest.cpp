/*
 * Exercises the favourites page through its list component, without a window. The list is joined
 * from two sources, the favourites answered over HTTP and the channel list of the app server, and
 * a filter shows those on air (0), off air (1) or all (2). The tests reload it, let either source
 * fail, remove favourites, and enter paid rooms while answers are held. They also check what is
 * kept when the page is left, and that none of it passes to another user.
 */
#include "Fixture.h"
#include "account/LoginPage.h"
#include "account/SettingPage.h"
#include "hearts/HeartPopUpMobile.h"
#include "lists/FavorListPage.h"
#include "model/GlobalVars.h"
#include "services/AppService.h"
#include "services/GlobalFunctions.h"
#include "shell/SharedObj.h"
#include "support/Channels.h"

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;

namespace {

const QString mediaList = u"mediaLive/list"_s;
const QString removal = u"bookmark/remove"_s;

class Favourites : public ListsTest {
protected:
    // Has to run before the list is used, and after the server's accounts and channels are set up,
    // since the first fetch starts here.
    void open()
    {
        client.startAs(seed::Viewer);
        awaitLiveList(client);
        client.navigator().selectTab(Tab::Favor);
        list = client.awaitPage<FavorListPage>().list();
        awaitFetch();
    }

    void awaitFetch()
    {
        client.await([this] { return !list->fetching(); }, u"the favourites"_s);
    }
    QString casters() { return column(list->rows(), "caster").join(u' '); }

    // Belongs to the page last awaited, so it is taken anew whenever a test comes back to the tab.
    FavorListComponent* list = nullptr;
};

TEST_F(Favourites, FiltersByWhoIsOnAirNow)
{
    // An @ inside an id or a nick is cut off with all that follows, while one at the start stays:
    // guest@selvo is shown as guest, but @home as it is.
    server.state().addAccount({.id = u"@home"_s, .nick = u"집순이@selvo"_s});
    server.state().addAccount({.id = u"guest@selvo"_s, .nick = u"손님"_s});
    server.account(seed::Viewer).bookmarks = {u"minji"_s, u"@home"_s, u"haneul"_s, u"guest@selvo"_s};
    open();
    EXPECT_EQ(casters(), u"먹깨비민지(minji) 하늘소리(haneul)"_s);
    list->orderByChangeHandler(1);
    EXPECT_EQ(casters(), u"집순이(@home) 손님(guest)"_s);
    EXPECT_EQ(column(list->rows(), "title").first(), u"집순이님의 방송국"_s);
    // This favourite is off air, so a tap on its row does not begin an entry.
    list->channelClick(0);
    EXPECT_FALSE(list->busy());

    // One broadcast ends and the other is marked as not to be viewed. Both now count as off air,
    // which makes four rows under that filter and none under the other.
    server.state().channels.erase(seed::PortraitChannel);
    server.channel(seed::FreeChannel).overrides = {{u"viewpaviloYN"_s, u"N"_s}};
    list->init();
    EXPECT_EQ(client.message(), u"즐겨찾기 목록을 가져오는 중입니다."_s);
    awaitFetch();
    EXPECT_TRUE(client.message().isNull());
    EXPECT_EQ(list->rows()->rowCount(), 4);
    EXPECT_FALSE(list->notResult());
    list->orderByChangeHandler(0);
    EXPECT_TRUE(list->notResult());
}

TEST_F(Favourites, ARowsControlsGoWithItsFavouriteThroughAReloadAndCloseWhenItIsGone)
{
    server.account(seed::Viewer).bookmarks = {u"minji"_s, u"haneul"_s, u"gamejun"_s};
    open();
    ASSERT_EQ(casters(), u"먹깨비민지(minji) 하늘소리(haneul) 겜돌이준(gamejun)"_s);
    // The controls of haneul are opened. A reload with the same rows keeps them at index 1.
    list->select(1);
    list->init();
    awaitFetch();
    EXPECT_EQ(list->selectedIndex(), 1);

    // Another favourite now stands where the controls were, and must not be the one removed.
    server.state().channels.erase(seed::PortraitChannel);
    list->init();
    awaitFetch();
    ASSERT_EQ(casters(), u"하늘소리(haneul) 겜돌이준(gamejun)"_s);
    EXPECT_EQ(list->selectedIndex(), 0);

    // Its own favourite has left the filtered list, so the controls close instead of passing to
    // gamejun, who now stands at index 0.
    server.state().channels.erase(seed::FreeChannel);
    list->init();
    awaitFetch();
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(Favourites, AFetchAlwaysEnds)
{
    open();
    http().holdNext(u"probe"_s);
    // Each source fails once, in a fetch of its own. Both fetches end without a message and leave
    // the three rows.
    http().rawNext(mediaList, "", 500);
    list->init();
    awaitFetch();
    server.app().failNext(u"getChannelList"_s);
    list->init();
    awaitFetch();
    EXPECT_TRUE(client.message().isNull());
    EXPECT_EQ(list->rows()->rowCount(), 3);

    // The fetch has to get its channel list although the connection was closed before: the ended
    // broadcast drops out, and the request still names the user.
    client.services().appService.close();
    server.state().channels.erase(seed::FreeChannel);
    list->init();
    awaitFetch();
    EXPECT_EQ(list->rows()->rowCount(), 2);
    EXPECT_EQ(server.app().last(u"getChannelList"_s).userId, seed::Viewer);
}

TEST_F(Favourites, ARemovalCountsOnlyWhenAcceptedAndEvenAfterLeaving)
{
    open();
    list->channelDelete(0);
    client.cancel();
    http().refuseNext(removal, u"안 됩니다"_s);
    list->channelDelete(1);
    client.confirm();
    client.awaitMessage(u"안 됩니다"_s);
    // The cancelled removal sent nothing; the one request is the refused one, and its row stays.
    EXPECT_EQ(http().count(removal), 1);
    EXPECT_EQ(http().last(removal).param("where", "toUserIdx"), server.account(u"minji"_s).idx);
    EXPECT_EQ(list->rows()->rowCount(), 3);

    devserver::Hold answer = http().holdNext(removal);
    list->channelDelete(1);
    client.confirm();
    // The page is left with the removal unanswered. Its acceptance still takes the favourite out
    // of the user's record, which goes from five to four.
    client.back();
    awaitLiveList(client);
    answer.release();
    EXPECT_EVENTUALLY(holders().bookmark_data.size() == 4);
}

// The tab keeps its rows while it is away, but only for the favourites and the user that they were built from.
TEST_F(Favourites, KeptRowsAreFetchedAnewForChangedFavouritesOrAnotherUser)
{
    open();
    list->orderByChangeHandler(2);
    devserver::Hold answer = http().holdNext(removal);
    // The rows kept by the tab are now out of date, as the removal is accepted only after the page
    // was left.
    list->channelDelete(1);
    client.confirm();
    awaitLiveList(client);
    answer.release();
    ASSERT_EVENTUALLY(holders().bookmark_data.size() == 4);
    client.navigator().selectTab(Tab::Favor);
    list = client.awaitPage<FavorListPage>().list();
    awaitFetch();
    // The rows were fetched anew, but the chosen filter outlives the change for the same user.
    EXPECT_EQ(list->filterIndex(), 2);
    EXPECT_EQ(casters(), u"하늘소리(haneul) 온유피아노(onyu) 겜돌이준(gamejun) 또순이네(ddosun)"_s);

    awaitLiveList(client);
    // Without a login the tab asks for one, and after it leads on to the favourites. The next user
    // gets the first filter and their own rows.
    client.services().functions.goLogout();
    client.navigator().selectTab(Tab::Favor);
    client.confirm();
    client.awaitPage<LoginPage>().loginClick(seed::Vip, seed::Password);
    list = client.awaitPage<FavorListPage>().list();
    awaitFetch();
    EXPECT_EQ(list->filterIndex(), 0);
    list->orderByChangeHandler(2);
    EXPECT_EQ(casters(), u"소라소라(sora)"_s);
}

TEST_F(Favourites, APaidEntryOpensItsRoomThoughTheListReloadsAndIsTappedAgain)
{
    server.feed(seed::PaidChannel);
    server.account(seed::Viewer).bookmarks = {u"taeho"_s, u"minji"_s};
    server.account(seed::Viewer).hearts = 100;
    open();
    ASSERT_EQ(list->rows()->rowCount(), 2);
    // The tap on the first row pays for the entry, and the answer to that payment is held until
    // the end of the test.
    devserver::Hold paid = payHeld([&] { list->channelClick(0); });

    list->init();
    awaitFetch();
    // A tap on another row during the payment brings a message and starts no second entry, which
    // could spend hearts again or open the wrong room.
    list->channelClick(1);
    EXPECT_EQ(client.message(), u"방송 입장 중 입니다."_s);
    client.confirm();

    expectPaidRoomOn(paid, Tab::Favor);
}

// Hearts spent for the entry would buy a room for nobody, or for the next login with this one's record.
TEST_F(Favourites, NoLogoutWhileAPaidEntryAwaitsItsAnswer)
{
    server.feed(seed::PaidChannel);
    server.account(seed::Viewer).bookmarks = {u"taeho"_s};
    server.account(seed::Viewer).hearts = 100;
    open();
    devserver::Hold paid = payHeld([&] { list->channelClick(0); });

    client.navigator().selectTab(Tab::Settings);
    // Logging out is refused with the message of the running entry: the login stays, and no
    // request goes to the server.
    client.awaitPage<SettingPage>().user()->logoutClick();
    EXPECT_EQ(client.message(), u"방송 입장 중 입니다."_s);
    client.confirm();
    EXPECT_TRUE(holders().login_data);
    EXPECT_EQ(http().count(u"logout"_s), 0);

    expectPaidRoomOn(paid, Tab::Favor);
}

TEST_F(Favourites, AGiftIsConfirmedAndEveryChargeOrderOpensTheStoreOnce)
{
    open();
    list->giveHearts(0);
    // Closed without success, the gift popup brings no message; closed with success, it brings the
    // confirmation.
    client.awaitPopup<Popup>().close(false);
    EXPECT_TRUE(client.message().isNull());
    list->giveHearts(0);
    client.awaitPopup<Popup>().close(true);
    EXPECT_EQ(client.message(), u"하트후원이 정상 처리 되었습니다."_s);

    emit client.services().sharedObj.orderHeart({});
    emit client.services().sharedObj.orderHeart({});
    // One opening for each order: a handler connected twice would give four, and one that worked
    // only the first time would give one.
    EXPECT_EQ(client.fake.device.openedUrls.size(), 2);
    EXPECT_EQ(openedPage(), u"storeCoin"_s);
}

// As the live tab does, the favourites and the ranking ask with the server's message before they open the store.
TEST_F(Favourites, AGiftRefusedAfterItsPopupClosedAsksBeforeTheStore)
{
    server.account(seed::Viewer).hearts = 5;
    open();
    // The tab is the one shown when the refusal arrives: first the page that the gift started
    // from, then another.
    for (const Tab shown : {Tab::Favor, Tab::Ranking}) {
        SCOPED_TRACE(int(shown));
        client.fake.device.openedUrls.clear();
        devserver::Hold answer = http().holdNext(u"gift"_s);
        list->giveHearts(0);
        client.awaitPopup<HeartPopUpMobile>().give(u"500"_s);
        client.confirm();
        ASSERT_EVENTUALLY(answer.arrived());
        client.popup<SpendingPopup>()->close();
        client.navigator().selectTab(shown);
        // The answer is released only when the change of tab is over, so that the page now shown
        // is the one that handles it.
        client.await([&] { return client.navigator().isSettled(); }, u"the tab"_s);
        answer.release();

        client.awaitMessage(u"보유한 하트가 부족합니다.\n하트를 충전하시겠습니까?"_s);
        EXPECT_TRUE(client.fake.device.openedUrls.isEmpty());
        client.confirm();
        EXPECT_EQ(openedPage(), u"storeCoin"_s);
        client.navigator().selectTab(Tab::Favor);
        // The next pass gives from this list again, so it has to be the one of the page now shown.
        list = client.awaitPage<FavorListPage>().list();
        awaitFetch();
    }
}

} // namespace
