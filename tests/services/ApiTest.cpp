/*
 * Runs the whole client against a development server and checks its requests: how the session key
 * moves from answer to request, when a failure counts as a fault, and what logout and closing do
 * about requests under way. The fixture logs a viewer in and stops the navigator before a test
 * begins. Tests then prepare, hold or drop the server's next answer by label, send through the API
 * or the global functions, and wait for a stored key, a callback or a message box.
 */
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/GlobalFunctions.h"
#include "shell/LocalStore.h"
#include "support/Channels.h"
#include "support/TestClient.h"

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;

namespace {

const QString badConnection = u"서버와의 연결 상태가 좋지 않습니다."_s;

class Api : public testing::Test {
protected:
    Api()
    {
        client.startAs(seed::Viewer);
        // The live list's requests must not roll the key under the tests, nor be in flight when they begin.
        awaitLiveList(client);
        client.navigator().stop();
    }

    // A refused answer that still carries a key, which is enough for the key to be stored.
    QVariant envelope(const QString& sessKey) { return QVariantMap{{"successYN", "N"}, {"sessKey", sessKey}}; }

    DevServer server;
    TestClient client{server};
    Services& services = client.services();
    APIService& api = services.api;
};

TEST_F(Api, TheLatestStoredAnswerGivesTheNextKeyEvenWithoutItsPage)
{
    server.http().answerNext(u"info"_s, envelope(u"rolled"_s));
    auto page = std::make_unique<QObject>();
    // The page is destroyed before the answer comes, so the callback must not run, while the key
    // is taken over all the same.
    api.send(Label::Info, api.returnCommonParams(), page.get(), [](const Answer&) { ADD_FAILURE(); });
    page.reset();
    ASSERT_EVENTUALLY(services.holders.sessKey() == u"rolled");

    bool answered = false;
    server.http().answerNext(u"mediaInfo"_s, envelope(u"ignored"_s));
    // The answer reaches its callback but its key is left alone, so the key the request was sent
    // with stays current.
    api.sendUnstored(Label::MediaInfo, api.returnCommonParams(), &api, [&](const Answer&) { answered = true; });
    ASSERT_EVENTUALLY(answered);

    const devserver::Request sent = server.http().last(u"mediaInfo"_s);
    EXPECT_EQ(sent.fieldNames, (QStringList{"sessKey", "device[type]", "device[version]", "device[token]"}));
    EXPECT_EQ(sent.field(u"sessKey"_s), u"rolled"_s);
    EXPECT_EQ(services.holders.sessKey(), u"rolled"_s);
}

TEST_F(Api, AFaultEndsTheClientWithWhatTheProbeFinds)
{
    server.state().maintenance = 1;
    int faults = 0;
    api.send(Label::Info, {}, &api, {}, [&faults] { ++faults; });
    // The probe finds the maintenance state, and the message comes from that rather than from the
    // failed request.
    client.awaitMessage(u"정기 점검중 입니다."_s);
    EXPECT_EQ(faults, 1);

    // A second status replaces the box, not the first timer.
    client.fake.clock.advance(4000);
    server.kill(devserver::Server::Environment);
    api.send(Label::Info, {}, &api, {});
    client.awaitMessage(badConnection);
    // 4000 + 999 + 1 makes 5000 from the first message. A timer restarted by the second would
    // still have 4000 to go.
    client.fake.clock.advance(999);
    EXPECT_EQ(client.fake.device.exits, 0);
    client.fake.clock.advance(1);
    EXPECT_EQ(client.fake.device.exits, 1);
}

TEST_F(Api, ARequestThatChangesSomethingIsSentOnceAndALostAnswerIsAFault)
{
    const std::pair<Label, QString> cases[] = {
        {Label::DealLive, u"dealLive"_s}, {Label::Gift, u"gift"_s},           {Label::Police, u"police"_s},
        {Label::Block, u"block"_s},       {Label::MediaLive, u"mediaLive"_s}, {Label::OwnAuthPhone, u"ownAuthPhone"_s},
        {Label::Manager, u"manager"_s},   {Label::Bookmark, u"bookmark"_s},   {Label::Repository, u"repository"_s},
    };
    // A probe still out would take the next fault for its own.
    int verdicts = 0;
    QObject context; // the client outlives this frame
    QObject::connect(&api, &APIService::fatalStatus, &context, [&verdicts] { ++verdicts; });
    for (const auto& [label, name] : cases) {
        server.http().forgetRequests();
        // The request arrives but its answer is lost; the server may have acted on it, so sending
        // it again could do the thing twice.
        server.http().dropNext(name);
        int faults = 0;
        const int verdictsBefore = verdicts;
        api.send(
            label, api.returnCommonParams(), &api, [&name](const Answer&) { ADD_FAILURE() << qPrintable(name); },
            [&faults] { ++faults; });
        ASSERT_EVENTUALLY(faults == 1 && verdicts > verdictsBefore) << qPrintable(name);
        EXPECT_EQ(server.http().count(u"probe"_s), 1) << qPrintable(name);
        EXPECT_EQ(server.http().count(name), 1) << qPrintable(name);
    }
    client.awaitMessage(badConnection);
}

TEST_F(Api, AConnectionThatTheServerClosedWhileIdleIsNoFault)
{
    int answers = 0;
    int faults = 0;
    const auto send = [&](Label label) {
        api.send(
            label, api.returnCommonParams(), &api, [&answers](const Answer&) { ++answers; }, [&faults] { ++faults; });
    };
    send(Label::Info);
    ASSERT_EVENTUALLY(answers == 1);

    // At once, before the client has seen the connection go.
    server.http().apiListener().dropIdleConnections();
    for (const Label label : {Label::Block, Label::Info, Label::DealLive, Label::Police})
        send(label);
    // One answer from before and four now; a fault ends the wait early.
    ASSERT_EVENTUALLY(answers == 5 || faults > 0);
    EXPECT_EQ(faults, 0);
    EXPECT_EQ(server.http().count(u"probe"_s), 0);
    // Info is left out, as it was also sent before the drop.
    for (const QString& name : {u"block"_s, u"dealLive"_s, u"police"_s})
        EXPECT_EQ(server.http().count(name), 1) << qPrintable(name);
}

TEST_F(Api, LinksCarryOnlyTheNewestKey)
{
    services.holders.link_data[u"pageNotice"_s] = u"https://web.example/n?page=2?sessKey=old&device[type]=x"_s;
    server.http().editNext(u"info"_s, [](QVariant& answer) { devserver::setPath(answer, u"sessKey"_s, u"new"_s); });
    services.functions.requestUserInfoAPI();
    // The public form ends before ?sessKey, although the address has a question mark earlier, and
    // the stored link gets the new key in place of the old.
    ASSERT_EVENTUALLY(services.holders.publicLink(WebPage::Notice) == u"https://web.example/n?page=2"
                      && services.holders.link_data[u"pageNotice"_s].contains(u"=new"));

    services.holders.openPage(WebPage::Notice);
    EXPECT_EQ(client.fake.device.openedUrls,
              QList{QUrl(u"https://web.example/n?page=2?sessKey=new&device[type]=android&device[version]=1.0.0"_s)});
}

TEST_F(Api, AUserAnswerOvertakenByALogoutDoesNotLogInAgain)
{
    devserver::Hold info = server.http().holdNext(u"info"_s);
    services.functions.requestUserInfoAPI();
    ASSERT_EVENTUALLY(info.arrived());
    const QString linkBefore = services.holders.link_data[u"userInfo"_s];
    services.functions.goLogout();
    // Both the changed link and the server's own record must show the logout, so that the key read
    // next is the guest's.
    ASSERT_EVENTUALLY(services.holders.link_data[u"userInfo"_s] != linkBefore
                      && !server.app().isLoggedIn(seed::Viewer));

    const QString guestKey = services.holders.sessKey();
    info.release();
    // The late answer still rolls the key, which shows that it was processed; its user data is not
    // taken.
    ASSERT_EVENTUALLY(services.holders.sessKey() != guestKey);
    EXPECT_FALSE(services.holders.login_data);
}

TEST_F(Api, AnAcceptedAnswerWithoutItsDataChangesNothing)
{
    // Each answer uses its label as key, so the waits below can tell when it was dealt with.
    for (const QString& label : {u"info"_s, u"link"_s})
        server.http().answerNext(label, QVariantMap{{"successYN", "Y"}, {"sessKey", label}});
    services.functions.requestUserInfoAPI();
    ASSERT_EVENTUALLY(services.holders.sessKey() == u"info");
    services.functions.requestLinkAPI();
    ASSERT_EVENTUALLY(services.holders.sessKey() == u"link");

    EXPECT_EQ(services.holders.login_data->id, seed::Viewer);
    EXPECT_FALSE(services.holders.publicLink(WebPage::Notice).isEmpty());
}

TEST_F(Api, TheWatchGuardAsksInOrder)
{
    // Three obstacles are put up at once and then removed one by one, so each message shows which
    // check comes first.
    services.store.setAuto3g4g(false);
    client.fake.device.changeNetwork({{u"mobile"_s, true}});
    services.holders.channel_now_data.emplace();
    const UserRecord user = *std::exchange(services.holders.login_data, {});
    // A null string stands for leave to watch.
    const auto refusal = [&] { return services.functions.broadCastCall() ? QString() : client.message(); };

    EXPECT_EQ(refusal(), u"로그인 후 이용 가능합니다.\n로그인 하시겠습니까?"_s);
    services.holders.login_data = user;
    EXPECT_EQ(refusal(), u"방송중에는 시청하실 수 없습니다."_s);
    services.holders.channel_now_data.reset();
    EXPECT_EQ(refusal(), u"3G 모드에서 시청이 차단되어 있습니다.\n앱 설정을 확인해주시기 바랍니다."_s);
    client.confirm();
    EXPECT_EQ(client.navigator().selectedTab(), Tab::Settings);
    services.store.setAuto3g4g(true);
    EXPECT_EQ(refusal(), QString());
}

TEST_F(Api, ClosingWaitsForTheLastRequest)
{
    devserver::Hold last = server.http().holdNext(u"info"_s);
    // Sends a request at the moment of closing; holding its answer shows that the exit waits for
    // it.
    QObject::connect(&services.functions, &GlobalFunctions::closing, [this] { api.send(Label::Info, {}, &api, {}); });
    services.functions.appClose();
    ASSERT_EVENTUALLY(last.arrived());
    EXPECT_EQ(client.fake.device.exits, 0);

    last.release();
    ASSERT_EVENTUALLY(client.fake.device.exits == 1 && server.connectionCount(devserver::Server::App) == 0);
    // The request got its answer, so closing must not end in a fault message.
    EXPECT_TRUE(client.message().isNull());
}

} // namespace
