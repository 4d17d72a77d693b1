/*
 * Opens the side menu over the live list and checks where its entries lead, for a logged-in user
 * and for a guest. openMenu() brings the live stack back to a known state before a step, so the
 * depth found afterwards tells whether the menu was left or is still underneath. Clicks go through
 * a real window in the first test and straight to the page's handler in the others.
 */
#include "lists/MainNaviPage.h"
#include "services/APIManager.h"
#include "support/TestClient.h"
#include "support/TestWindow.h"

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;

namespace {

class SideMenu : public testing::Test {
protected:
    PageStack& liveStack() { return client.navigator().stack(Tab::Live); }

    MainNaviPage& openMenu()
    {
        client.navigator().selectTab(Tab::Live);
        // The entry before may have left pages on this stack or changed the tab; from here the
        // menu is at depth 2.
        liveStack().popToFirstPage();
        liveStack().push(Route::MainNavi);
        return client.awaitPage<MainNaviPage>();
    }

    DevServer server;
    // Built from the server, so it must be declared after it, and is destroyed first.
    TestClient client{server};
};

TEST_F(SideMenu, EveryEntryLeadsToItsPage)
{
    client.startAs(seed::Unverified);
    TestWindow window(client);
    window.click(u"navigationButton"_s);
    client.awaitPage<MainNaviPage>();
    window.screenshot(u"side-menu"_s);

    // Depth 1 means the menu was closed, depth 3 that the new page lies on top of it.
    const struct {
        QString entry;
        Route shown;
        qsizetype liveDepth;
    } cases[] = {
        {u"라이브"_s, Route::LiveList, 1},      {u"BJ 랭킹"_s, Route::BjRankingList, 1},
        {u"즐겨찾기"_s, Route::FavorList, 1},   {u"방송하기"_s, Route::BroadcastSetting, 1},
        {u"설정"_s, Route::Setting, 1},         {u"아이템 구매"_s, Route::Item, 3},
        {u"adultBadge"_s, Route::AdultAuth, 3}, {u"navigationButton"_s, Route::LiveList, 1},
    };
    for (const auto& [entry, shown, liveDepth] : cases) {
        SCOPED_TRACE(entry.toStdString());
        openMenu();
        window.click(entry);
        EXPECT_EQ(client.navigator().selectedStack().top().route, shown);
        EXPECT_EQ(liveStack().depth(), liveDepth);
    }

    openMenu();
    window.click(u"logoutButton"_s);
    window.click(u"confirmButton"_s);
    EXPECT_EQ(liveStack().top().route, Route::Login);
    EXPECT_FALSE(client.services().holders.login_data);
}

TEST_F(SideMenu, TheProfileOpensInTheBrowserAndTheUserIsReadAgainAfterwards)
{
    client.startAs(seed::Viewer);
    MainNaviPage& menu = openMenu();
    // The first read must reach the server before the nickname changes, or it could bring the new
    // name and hide a missing second read.
    ASSERT_EVENTUALLY(server.http().count(u"info"_s) == 1);
    menu.listClickHandler(u"mobile"_s);
    EXPECT_EQ(client.fake.device.openedUrls.value(0).fileName(), u"userInfo"_s);

    client.fake.device.setActive(false);
    server.account(seed::Viewer).nick = u"새이름"_s;
    client.fake.device.setActive(true);
    ASSERT_EVENTUALLY(client.services().holders.login_data->nick == u"새이름");
    // The same page object is still there: coming back refreshes the user without rebuilding the
    // menu.
    EXPECT_EQ(client.page<MainNaviPage>(), &menu);
}

TEST_F(SideMenu, AGuestMeetsTheLoginQuestionAndLeavesByTheBackKey)
{
    client.startAsGuest();
    openMenu();
    client.back();
    EXPECT_EQ(liveStack().depth(), 1);
    EXPECT_TRUE(client.message().isNull());

    for (const QString& link : {u"item"_s, u"favor"_s}) {
        openMenu().listClickHandler(link);
        client.confirm();
        EXPECT_EQ(client.navigator().selectedTab(), Tab::Live);
        EXPECT_EQ(liveStack().top().route, Route::Login);
    }
}

} // namespace
