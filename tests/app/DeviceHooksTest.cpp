/*
 * Checks how the client behaves towards the device that it runs on: usage reporting, push
 * registration, the browser, the network and leaving the app. A test lays down what the fake
 * platform is to show, starts the client as a guest or a viewer, then sets off an event or clicks
 * through the window. The outcome is read from what the fakes recorded and from the requests that
 * reached the server in the same fixture.
 */
#include "app/PAVILO_ANDROID.h"
#include "services/APIManager.h"
#include "support/Channels.h"
#include "support/TestClient.h"
#include "support/TestWindow.h"

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;
using testing::ElementsAre;

namespace {

class DeviceHooks : public testing::Test {
protected:
    // The order of these three matters: the client is built on the server, and the last is a
    // reference into the client.
    DevServer server;
    TestClient client{server};
    FakePlatform& fake = client.fake;
};

TEST_F(DeviceHooks, StartUpSetsUpThePhoneAndReportsUsage)
{
    fake.device.properties = u"ro.build.version.sdk=19\n"_s;
    fake.appManager.installed = {client.config.PREV_APP_NAME[1]};
    client.startAsGuest();
    // Going to the background ends the session and coming back opens another, hence startSession
    // on both sides of endSession in the list below.
    fake.device.setActive(false);
    fake.device.setActive(true);

    EXPECT_TRUE(fake.device.keptAwake);
    EXPECT_EQ(fake.appManager.removed, fake.appManager.installed);
    EXPECT_THAT(fake.attribution.calls, ElementsAre(u"startApplication"_s, u"startSession"_s, u"retention appRun"_s,
                                                    u"retention login"_s, u"endSession"_s, u"startSession"_s));

    // The request arrives some time after start-up, so it is awaited before last() reads it.
    ASSERT_EVENTUALLY(server.http().count(u"setAppToken"_s) == 1);
    const devserver::Request request = server.http().last(u"setAppToken"_s);
    EXPECT_EQ(request.fieldNames, (QStringList{"device[type]", "device[version]", "device[token]"}));
    EXPECT_EQ(request.field(u"device[token]"_s), fake.push.registrationToken);
}

TEST_F(DeviceHooks, APageThatCannotOpenSaysSo)
{
    fake.device.hasBrowser = false;
    client.startAs(seed::Viewer);
    TestWindow window(client);
    ASSERT_EVENTUALLY(client.services().holders.banner_data);
    awaitLiveList(client);
    // Two ways to a page are tried, the banner and the purchase question. The first message has to
    // be confirmed before the next click can reach the list.
    window.click(u"banner"_s);
    client.awaitMessage(u"페이지를 열 수 없습니다."_s);
    window.click(u"confirmButton"_s);

    window.click(server.channel(seed::FullChannel).title);
    client.awaitMessage(u"풀방입니다.\n풀방 입장권을 구매 하시겠습니까?"_s);
    window.click(u"구매하기"_s);
    client.awaitMessage(u"페이지를 열 수 없습니다."_s);
    window.screenshot(u"page-cannot-open"_s);
    window.click(u"confirmButton"_s);
    EXPECT_TRUE(client.message().isNull());
    EXPECT_TRUE(fake.device.openedUrls.isEmpty());
}

TEST_F(DeviceHooks, APageWhoseLinkStartUpDidNotGetSaysSo)
{
    client.startAs(seed::Viewer);
    TestWindow window(client);
    awaitLiveList(client);
    // As after a refused first answer for the links, which start-up asks for again only at the next showing.
    client.services().holders.link_data.clear();
    // The browser is left as it was here, so it is the emptied link data that has to bring up the
    // message.
    window.click(server.channel(seed::FullChannel).title);
    client.awaitMessage(u"풀방입니다.\n풀방 입장권을 구매 하시겠습니까?"_s);
    window.click(u"구매하기"_s);
    client.awaitMessage(u"페이지를 열 수 없습니다."_s);
    EXPECT_TRUE(fake.device.openedUrls.isEmpty());
}

TEST_F(DeviceHooks, PushSwitchedOffRemovesTheRegistration)
{
    // Set before start-up, which is where the registration is either sent or deleted.
    client.services().store.setAutoPush(false);
    client.startAsGuest();
    EXPECT_TRUE(fake.push.calls.contains(u"deleteInstanceId"_s));
    EXPECT_EQ(server.http().count(u"setAppToken"_s), 0);
}

TEST_F(DeviceHooks, MobileDataThatIsSwitchedOffPromptsAtEveryChange)
{
    client.services().store.setAuto3g4g(false);
    // With both networks up no question is raised: Wi-Fi counts before mobile data.
    fake.device.interfaces = {{u"MOBILE"_s, true}, {u"wifi"_s, true}};
    client.startAsGuest();
    EXPECT_TRUE(client.message().isNull());

    fake.device.changeNetwork({{u"MOBILE"_s, true}, {u"wifi"_s, false}});
    EXPECT_TRUE(client.message().startsWith(u"Wi-Fi가 연결되지 않았습니다."));
    client.confirm();
    EXPECT_EQ(fake.device.exits, 0);

    // Losing every network asks again, although the first question was confirmed. Confirming left
    // the app running, while cancelling exits it.
    fake.device.changeNetwork({});
    client.cancel();
    EXPECT_EQ(fake.device.exits, 1);
}

TEST_F(DeviceHooks, ADeferredLinkStoresThePartnersJoinLink)
{
    client.startAsGuest();
    const QVariantMap data{{"limitDate", "2030-01-01 00:00:00"},
                           {"link", QVariantMap{{"join", "https://join.example"}}}};
    // The answer has to be lined up before the signal, which sets off the request.
    server.http().answerNext(u"getAdbrixPartnerInfo"_s, QVariantMap{{"successYN", "Y"}, {"data", data}});
    emit fake.attribution.deferredLinkReceived(u"pavilo://x?a=1&ck=abc&ck2=de=f"_s);

    LocalStore& store = client.services().store;
    ASSERT_EVENTUALLY(store.join() == u"https://join.example");
    EXPECT_EQ(store.limitDate(), u"2030-01-01 00:00:00"_s);
    const devserver::Request request = server.http().last(u"getAdbrixPartnerInfo"_s);
    EXPECT_EQ(request.path, u"//ad/getAdbrixPartnerInfo/"_s);
    // The value of ck2 is what goes out under the name ck, not "abc". It is cut at the first
    // equals sign only, so "de=f" stays whole and is encoded as de%3Df.
    EXPECT_EQ(request.body, "device%5Btype%5D=android&ck=de%3Df"_ba);
}

TEST_F(DeviceHooks, AnIPhoneNamesItselfAndCannotExit)
{
    fake.device.version = u"IOS 1.0"_s;
    fake.device.interfaces = {{u"pdp_ip1"_s, true}, {u"wifi"_s, true}};
    client.startAsGuest();
    EXPECT_EQ(server.http().last(u"env"_s).field(u"device[type]"_s), u"iPhone"_s);
    // Wi-Fi is up as well, yet an active pdp_ip1 makes the network count as mobile.
    EXPECT_EQ(client.app().currentNetwork(), Application::Network::Mobile);

    // Going back raises the exit question. Confirming it brings up a message in place of an exit.
    client.back();
    client.confirm();
    EXPECT_EQ(client.message(), u"앱을 종료한 후 다시 시작해 주십시요"_s);
    EXPECT_EQ(fake.device.exits, 0);
}

} // namespace
