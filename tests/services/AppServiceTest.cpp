/*
 * Drives a client's app connection against a development server that can be killed, frozen and
 * resumed. The fixture starts a logged-in client; the tests then move, break or stall the
 * connection and check what the user is told, whether the device exits and which callbacks run.
 * What the server does reaches the client through the event loop, so a test waits for a condition
 * before it checks what follows from it, while the fake clock is moved by hand.
 */
#include "services/AppService.h"
#include "services/APIManager.h"
#include "support/TestClient.h"

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;
using devserver::Server;

namespace {

const QString connectionLost = u"서버와의 접속이 끊겨\n프로그램을 종료합니다."_s;

class AppConnection : public testing::Test {
protected:
    AppConnection()
    {
        client.startAs(seed::Viewer);
        client.navigator().stop();
    }

    void connectTo(const QString& address)
    {
        bool connected = false;
        appService.connectTo(address, &appService, [&connected] { connected = true; });
        ASSERT_EVENTUALLY(connected);
    }

    DevServer server;
    // Built from server and declared after it, so the client is destroyed while the server still
    // exists.
    TestClient client{server};
    AppService& appService = client.services().appService;
};

TEST_F(AppConnection, ASwitchIsSilentButAFailedOneIsFatal)
{
    connectTo(server.addresses().app[1]);
    EXPECT_TRUE(client.message().isNull());
    EXPECT_EQ(client.services().holders.connect_app_url, server.addresses().app[1]);

    // The client is on app[1] by now, so this leaves its connection alone; the fatal message comes
    // from the failed switch to app[0].
    server.kill(Server::App);
    appService.connectTo(server.addresses().app[0]);
    client.awaitMessage(connectionLost);
}

TEST_F(AppConnection, AChangeOfNetworkExcusesOneClosure)
{
    client.fake.device.changeNetwork({{u"mobile"_s, true}});
    server.kill(Server::App);
    // This closure uses up the excuse, so the one after the reconnect is fatal again.
    ASSERT_EVENTUALLY(!appService.connected());
    connectTo(server.addresses().app[1]);
    EXPECT_TRUE(client.message().isNull());

    server.kill(Server::OtherApp);
    client.awaitMessage(connectionLost);
    client.confirm();
    EXPECT_EQ(client.fake.device.exits, 1);
}

TEST_F(AppConnection, ALoginElsewhereKeepsItsOwnMessage)
{
    server.logInElsewhere(seed::Viewer);
    ASSERT_EVENTUALLY(!appService.connected());
    // Gives a message about the closure itself the chance to appear and replace this one.
    processEvents();
    EXPECT_EQ(client.message(), u"다른곳에서 로그인 하였습니다.\n어플리케이션을 종료합니다."_s);
    // Nothing is confirmed here: the passing of time alone makes the client exit.
    client.fake.clock.advance(5000);
    EXPECT_EQ(client.fake.device.exits, 1);
}

TEST_F(AppConnection, ASilentServerFailsTheCallOnce)
{
    int results = 0;
    int errors = 0;
    const auto ask = [&] {
        appService.getChannelList(
            {}, &appService, [&](const QVariant&) { ++results; }, [&] { ++errors; });
    };
    server.freeze(Server::App);
    ask();
    client.fake.clock.expireDeadlines();
    EXPECT_EQ(errors, 1);

    server.resume(Server::App);
    ask();
    ASSERT_EVENTUALLY(results > 0);
    // The answered call must have no deadline left, and a late answer to the frozen call must not
    // count as a second result.
    client.fake.clock.expireDeadlines();
    EXPECT_EQ(results, 1);
    EXPECT_EQ(errors, 1);
}

} // namespace
