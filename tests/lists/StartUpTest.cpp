/*
 * Checks how a start with a saved login ends: logged in, as a guest, or halted until the page is
 * shown again, and how a link hands over a session key. saveLogin() makes a first run that stores
 * the login, quits it and clears the recorded requests, so later counts belong to the restart
 * alone. A failure is queued between that and the restart. expectGuest() gathers what must hold
 * when the login fails and start-up still goes on.
 */
#include "Fixture.h"
#include "lists/LiveListPage.h"
#include "model/GlobalVars.h"
#include "services/Application.h"
#include "services/Messages.h"
#include "shell/LocalStore.h"
#include "support/Channels.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace pavilo;
using namespace pavilo::test;

namespace {

const QString login = u"login"_s;

class AutoLogin : public ListsTest {
protected:
    /// The next start is a restart with the viewer's id and password saved.
    void saveLogin()
    {
        client.startAs(seed::Viewer);
        // The list comes on a connection of its own and may still be on its way when start-up has ended.
        awaitLiveList(client);
        client.quit();
        http().forgetRequests();
        server.app().forgetCalls();
    }

    void expectGuest()
    {
        client.startAsGuest();
        EXPECT_GE(awaitLiveList(client).rows()->rowCount(), 9);
        EXPECT_FALSE(holders().login_data);
        // A failed login also switches automatic login off, unlike the keyring case further down.
        EXPECT_EQ(client.services().store.autoLogin(), false);
    }
};

TEST_F(AutoLogin, ARestartLogsInBeforeTheFirstList)
{
    saveLogin();
    client.startAsGuest();
    awaitLiveList(client);
    EXPECT_TRUE(client.services().app.login_on);
    EXPECT_EQ(holders().bookmark_data.size(), 5);
    EXPECT_EQ(http().last(login).param("id"), u"dmlld2Vy"_s);
    // The list was asked for under the viewer's name, and the single media list request below
    // shows that no guest list was loaded before it.
    EXPECT_EQ(server.app().last(u"getChannelList"_s).userId, seed::Viewer);
    EXPECT_EQ(http().count(u"mediaLive/list"_s), 1);
}

TEST_F(AutoLogin, ARefusalStaysOnScreenWhileTheGuestsListLoads)
{
    saveLogin();
    http().refuseNext(login, u"정지된 계정"_s);
    expectGuest();
    EXPECT_EQ(client.message(), u"정지된 계정"_s);
}

TEST_F(AutoLogin, ATransportFaultGoesOnAsAGuest)
{
    saveLogin();
    http().holdNext(u"probe"_s);
    http().rawNext(login, "", 500);
    expectGuest();
}

TEST_F(AutoLogin, WithoutAPasswordNothingIsTried)
{
    saveLogin();
    client.services().store.setPw({});
    expectGuest();
    // Both counts must be zero for the sum to be zero.
    EXPECT_EQ(http().count(login) + server.app().count(u"connect"_s), 0);
}

TEST_F(AutoLogin, NoAnswerStopsStartUpUntilThePageShowsAgain)
{
    saveLogin();
    // Only one answer is replaced, so the second attempt logs in normally. Unlike the status 500
    // above, this empty answer halts start-up instead of going on as a guest.
    http().rawNext(login, "");
    client.launch();
    client.awaitMessage(messages::noAnswer);
    EXPECT_TRUE(client.awaitPage<LiveListPage>().startingUp());
    client.confirm();

    client.navigator().selectTab(Tab::Settings);
    awaitLiveList(client);
    ASSERT_EVENTUALLY(client.services().vars.mainComp);
    EXPECT_TRUE(holders().login_data);
    // One environment request for the halted attempt and one for the repeat.
    EXPECT_EQ(http().count(u"env"_s), 2);
}

// A keyring that is out at one start costs that start its automatic login, and the user's choice stays.
TEST_F(AutoLogin, AKeyringOutAtOneStartCostsOnlyThatStart)
{
    saveLogin();
    FakeKeyStorage& keyring = client.fake.keyStorage;
    for (const auto out : {FakeKeyStorage::Mode::Unavailable, FakeKeyStorage::Mode::Silent}) {
        keyring.mode = out;
        const int reads = keyring.reads;
        client.launch();
        // The clock may move only once this start has asked the keyring; a silent keyring never
        // answers, so passing time has to end the wait.
        client.await([&] { return keyring.reads > reads; }, u"the keyring"_s);
        client.fake.clock.advanceWithDeadlines(3s);
        client.await([&] { return client.services().vars.mainComp; }, u"the end of start-up"_s);
        EXPECT_FALSE(holders().login_data);
        EXPECT_EQ(http().count(login), 0);
        EXPECT_EQ(client.services().store.autoLogin(), true);
        client.quit();
    }

    keyring.mode = FakeKeyStorage::Mode::Working;
    client.startAsGuest();
    EXPECT_TRUE(client.services().app.login_on);
    EXPECT_EQ(holders().login_data->id, seed::Viewer);
}

using Invocation = ListsTest;

TEST_F(Invocation, TakesTheSessionKeyOnAnyPageOnceThereIsASession)
{
    // Comes before there is a session and must be dropped: the one info request counted at the end
    // belongs to the last link.
    client.fake.device.invoke(u"pavilo://open?sessKey=early"_s);
    client.startAsGuest();
    awaitLiveList(client);
    client.navigator().selectTab(Tab::Settings);
    client.awaitPage<Page>();

    const QString key = server.logIn(seed::Viewer2);
    client.fake.device.invoke(u"pavilo://open?other=1"_s);
    // The name must match in full, so mysessKey is passed over, and the value ends at the next
    // equals sign, which leaves the key without the word cut.
    client.fake.device.invoke(u"pavilo://open?mysessKey=1&sessKey=%1=cut&b=2"_s.arg(key));
    ASSERT_EVENTUALLY(holders().login_data);
    EXPECT_EQ(holders().login_data->id, seed::Viewer2);
    EXPECT_EQ(http().count(u"info"_s), 1);
    EXPECT_EQ(http().last(u"info"_s).field(u"sessKey"_s), key);
}

} // namespace
