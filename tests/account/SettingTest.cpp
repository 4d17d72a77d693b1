/*
 * Tests the settings and item pages, partly through a window and partly by calling the pages
 * directly. Switches change the page alone until they are saved, so the tests compare the page,
 * the store and the requests or calls that saving causes. Web pages are not opened for real: the
 * fake device records their addresses, and openedPages() reads them back.
 */
#include "AccountTest.h"
#include "account/ItemPage.h"
#include "account/LoginPage.h"
#include "account/SettingPage.h"
#include "support/TestWindow.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;
using testing::ElementsAre;

namespace {

class Settings : public AccountTest {
protected:
    SettingPage& show()
    {
        // Selecting another tab first makes the return a fresh visit, which shows the stored
        // values again and drops switches that were not saved.
        client.navigator().selectTab(Tab::Live);
        client.navigator().selectTab(Tab::Settings);
        return client.awaitPage<SettingPage>();
    }
};

TEST_F(Settings, SwitchesAreKeptOnlyByTheSaveButton)
{
    client.startAs(seed::Viewer);
    TestWindow window(client);
    show();
    window.screenshot(u"settings"_s);
    window.click(u"switch_rotation"_s);
    // The click above was not saved, so the switch is back on.
    EXPECT_TRUE(show().autoRotation);

    window.click(u"switch_3g4g"_s);
    window.click(u"switch_push"_s);
    window.click(u"saveButton"_s);
    // In order: automatic login, mobile data, rotation and push. The two switches clicked since
    // the page was shown again are off, the others as they were.
    EXPECT_THAT((std::array{*store().autoLogin(), store().auto3g4g(), store().autoRotation(), store().autoPush()}),
                ElementsAre(true, false, true, false));
    EXPECT_EQ(client.fake.push.calls.last(), u"deleteInstanceId"_s);

    const int tokens = server.http().count(u"setAppToken"_s);
    EXPECT_FALSE(show().autoPush);
    window.click(u"switch_push"_s);
    window.click(u"saveButton"_s);
    // Turning push off deleted the instance id, so turning it on again has to send a token to the
    // server anew.
    ASSERT_EVENTUALLY(server.http().count(u"setAppToken"_s) > tokens);
}

TEST_F(Settings, AGuestGetsTheWebPagesButNeitherItemsNorSaving)
{
    client.startAsGuest();
    SettingPage& page = show();
    page.auto3g4g = false;
    page.setSharedObj();
    EXPECT_EQ(client.message(), u"로그인 후에 설정을 저장할 수 있습니다."_s);
    // The page's own value was changed, but a guest's save must not reach the store.
    EXPECT_TRUE(store().auto3g4g());

    page.openProfile();
    page.openNotices();
    EXPECT_THAT(openedPages(), ElementsAre(u"userInfo", u"pageNotice"));

    page.moveItemPage();
    client.confirm();
    client.awaitPage<LoginPage>();
    // Opened directly, the item page stays empty for a guest and asks for the login itself.
    EXPECT_TRUE(open<ItemPage>(Route::Item).rows().isEmpty());
    EXPECT_EQ(client.message(), u"로그인 후 이용 가능합니다.\n로그인 하시겠습니까?"_s);
}

TEST_F(Settings, LogoutWaitsForNobodyAndKeepsTheStoredLogin)
{
    client.startAs(seed::Viewer);
    server.http().holdNext(u"logout"_s);
    UserBlock& user = *show().user();
    EXPECT_EQ(user.adult_auth_txt(), u"인증됨"_s);
    user.authClick();
    user.logoutClick();
    client.confirm();

    EXPECT_FALSE(loggedIn());
    client.awaitPage<LoginPage>();
    ASSERT_EVENTUALLY(server.http().count(u"logout"_s) == 1 && !server.app().isLoggedIn(seed::Viewer));
    // Logging out ends the session but leaves the stored password in place.
    EXPECT_TRUE(store().hasPw());
    client.back();
    EXPECT_FALSE(client.awaitPage<SettingPage>().user()->loggedIn);
}

TEST_F(Settings, DrawsNothingWhileUntouched)
{
    client.startAs(seed::Viewer);
    QElapsedTimer sinceFrame;
    TestWindow window(client);
    show();
    window.settle();

    // Longer than any blink or turn, so the wait never ends while something keeps moving.
    QObject context;
    // Each frame restarts the clock, so the wait below ends only after 1500 ms without one.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &context, [&] { sinceFrame.start(); });
    sinceFrame.start();
    ASSERT_EVENTUALLY(sinceFrame.hasExpired(1500));
}

TEST_F(Settings, ItemsShowWhatIsHeldAndLeadToTheirStores)
{
    server.account(seed::Viewer).fullRoomTicket = true;
    client.startAs(seed::Viewer);
    TestWindow window(client);
    show();
    window.click(u"아이템 구매"_s);
    window.await(u"현재 5000개 보유중입니다."_s);
    window.await(u"사용중(%1)"_s.arg(holders().login_data->entUnlimit.day));
    window.await(u"보유하고 있지 않습니다."_s);
    window.screenshot(u"items"_s);

    // The first row is clicked twice in a row, yet its store may open only once: four clicks,
    // three pages.
    for (const QString& row : {u"리스트 업"_s, u"리스트 업"_s, u"풀방 입장권"_s, u"하트"_s})
        window.click(row);
    EXPECT_THAT(openedPages(), ElementsAre(u"storeListUp", u"storeEntUnlimit", u"storeCoin"));

    // Both earlier reads are counted before the balance changes, so the 5100 has to come from the
    // read made when the app becomes active again.
    ASSERT_EVENTUALLY(server.http().count(u"info"_s) == 2);
    client.fake.device.setActive(false);
    server.account(seed::Viewer).hearts = 5100;
    client.fake.device.setActive(true);
    ASSERT_EVENTUALLY(holders().login_data->coinHave == 5100);

    window.click(u"homeButton"_s);
    EXPECT_EQ(client.navigator().selectedTab(), Tab::Live);
    // The home button also takes the item page off the settings tab, leaving just its first page.
    EXPECT_EQ(client.navigator().stack(Tab::Settings).depth(), 1);
}

} // namespace
