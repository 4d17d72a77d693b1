/*
 * Tests the login page by calling its methods directly, without a window. Each test starts as a
 * guest, opens the page and checks what a login leaves behind: the stored id and password, the
 * selected tab, the messages and the requests the server has counted. Held answers let a test
 * leave the page while its login is still out, to show that the result counts all the same.
 */
#include "AccountTest.h"
#include "account/LoginPage.h"
#include "services/GlobalFunctions.h"

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;

namespace {

class Login : public AccountTest {
protected:
    void SetUp() override { client.startAsGuest(); }

    void logIn(LoginPage& page)
    {
        // The client may be logged in already from an earlier round, so loggedIn() alone proves
        // nothing; a link request beyond this count shows that the new login has gone through.
        const int links = server.http().count(u"link"_s);
        page.loginClick(seed::Viewer, seed::Password);
        client.await([&] { return loggedIn() && server.http().count(u"link"_s) > links; }, u"the new links"_s);
    }
};

TEST_F(Login, TheTwoBoxesDecideWhatIsKept)
{
    // The four rounds share one store and do not log out in between, so they also show that an
    // unticked box clears what an earlier round kept: the third has to drop the password stored by
    // the second.
    for (const bool autoLogin : {true, false}) {
        for (const bool saveId : {true, false}) {
            SCOPED_TRACE(testing::Message() << "autoLogin " << autoLogin << ", saveId " << saveId);
            auto& page = open<LoginPage>(Route::Login);
            page.autoLoginClick(autoLogin);
            page.saveIdClick(saveId);
            logIn(page);

            // The id is dropped when its box is off, even while automatic login is on.
            EXPECT_EQ(store().id(), saveId ? seed::Viewer : QString());
            EXPECT_EVENTUALLY(store().hasPw() == autoLogin);
            EXPECT_EQ(store().autoLogin(), autoLogin);
        }
    }
}

TEST_F(Login, ReturnsToTheTabThatWasAskedFor)
{
    // Pairs the tab on which the login page is opened with the one shown after the login: Favor
    // and Cast are returned to, while Settings and Ranking give way to Live.
    const std::pair<Tab, Tab> cases[] = {
        {Tab::Favor, Tab::Favor}, {Tab::Cast, Tab::Cast}, {Tab::Settings, Tab::Live}, {Tab::Ranking, Tab::Live}};
    int logouts = 0;
    for (const auto& [asked, shown] : cases) {
        client.navigator().selectTab(asked);
        PageStack& stack = client.navigator().selectedStack();
        logIn(open<LoginPage>(Route::Login));

        EXPECT_EQ(client.navigator().selectedTab(), shown);
        // The stack was taken before the login, so this checks that the login page has left the
        // tab it was opened on, even when another tab is now shown.
        EXPECT_EQ(stack.depth(), 1);
        EXPECT_EVENTUALLY(server.app().isLoggedIn(seed::Viewer));
        client.navigator().selectTab(Tab::Live);
        client.services().functions.goLogout();
        ++logouts;
        // The logout comes on a connection of its own, so the next login could overtake it.
        ASSERT_EVENTUALLY(server.http().count(u"logout"_s) == logouts && !server.app().isLoggedIn(seed::Viewer)
                          && client.navigator().isSettled());
    }
}

TEST_F(Login, AFailedAttemptLeavesTheGuestOnThePage)
{
    auto& page = open<LoginPage>(Route::Login);
    const QStringList& events = client.fake.attribution.calls;
    const qsizetype before = events.count(u"retention login"_s);

    page.loginClick({}, {});
    EXPECT_EQ(client.message(), u"아이디를 입력해야 합니다."_s);
    page.loginClick(seed::Viewer, {});
    EXPECT_EQ(client.message(), u"비밀번호를 입력해야 합니다."_s);

    // An empty body, a bare number and a success whose data is no object: each ends the attempt
    // without a message and without counting as a login event.
    for (const char* body : {"", "7", R"({"successYN":"Y","data":3})"}) {
        server.http().rawNext(u"login"_s, body);
        page.loginClick(seed::Viewer, seed::Password);
        EXPECT_EQ(client.message(), u"로그인중입니다."_s);
        ASSERT_EVENTUALLY(client.message().isNull());
    }
    EXPECT_EQ(events.count(u"retention login"_s), before);

    page.loginClick(seed::Viewer, u" "_s);
    client.awaitMessage(u"아이디 또는 비밀번호가 올바르지 않습니다."_s);
    // A refusal that can be read does count as an event, unlike the three answers before it.
    EXPECT_EQ(events.count(u"retention login"_s), before + 1);
    // Three unreadable answers and one refusal make four; the attempts with an empty id or
    // password were stopped before a request.
    EXPECT_EQ(server.http().count(u"login"_s), 4);
    EXPECT_FALSE(loggedIn());
    EXPECT_TRUE(store().id().isEmpty());
    EXPECT_EQ(client.page<LoginPage>(), &page);
}

TEST_F(Login, CountsEvenIfThePageHasGone)
{
    auto answer = server.http().holdNext(u"login"_s);
    open<LoginPage>(Route::Login).loginClick(seed::Viewer, seed::Password);
    client.back();
    client.navigator().selectTab(Tab::Settings);
    // The progress message has to go with the page, although the answer is still held.
    ASSERT_EVENTUALLY(client.message().isNull());

    answer.release();
    ASSERT_EVENTUALLY(server.app().isLoggedIn(seed::Viewer));
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(store().id(), seed::Viewer);
    // A login that arrives after its page has gone leaves the user on the tab chosen meanwhile.
    EXPECT_EQ(client.navigator().selectedTab(), Tab::Settings);
}

TEST_F(Login, ARefusalAfterThePageHasGoneIsShown)
{
    auto answer = server.http().holdNext(u"login"_s);
    open<LoginPage>(Route::Login).loginClick(seed::Viewer, u"mistyped"_s);
    EXPECT_EQ(client.message(), u"로그인중입니다."_s);
    client.back();
    // The page is destroyed only after the transition, so the check for its absence has to wait
    // until the navigator has settled.
    ASSERT_EVENTUALLY(answer.arrived() && client.message().isNull() && client.navigator().isSettled());
    EXPECT_FALSE(client.page<LoginPage>());

    answer.release();
    client.awaitMessage(u"아이디 또는 비밀번호가 올바르지 않습니다."_s);
    EXPECT_FALSE(loggedIn());
}

TEST_F(Login, ThePartnersJoinLinkHoldsUntilItsDate)
{
    auto& page = open<LoginPage>(Route::Login);
    page.joinClickHandler();
    // A limit in the future, one in the past and none at all; only the first lets the partner's
    // link replace the usual join page.
    for (const QString& limit : {u"2999-01-01 00:00:00"_s, u"2001-01-01 00:00:00"_s, QString()}) {
        store().setPartnerLink(u"https://partner.example/offer"_s, limit);
        page.joinClickHandler();
    }
    page.findUser();
    // The first userJoin comes from the click before a link was set, and userFind from findUser().
    EXPECT_THAT(openedPages(), testing::ElementsAre(u"userJoin", u"offer", u"userJoin", u"userJoin", u"userFind"));
    EXPECT_FALSE(client.fake.device.openedUrls[1].hasQuery());
}

} // namespace
