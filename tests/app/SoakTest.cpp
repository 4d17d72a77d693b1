// Short runs by default. For long ones set PAVILO_SOAK_ACTIONS, PAVILO_SOAK_ENTRIES and PAVILO_SOAK_SEED, and start
// the program directly, as CTest would time them out:
//
//     PAVILO_SOAK_ACTIONS=20000 scripts/headless build/tests/bin/test-app --gtest_filter='Soak.*'
#include "Footprint.h"
#include "Monkey.h"
#include "Places.h"
#include "account/LoginPage.h"
#include "account/SettingPage.h"
#include "room/RoomFixture.h"
#include "services/APIService.h"
#include "services/GlobalFunctions.h"
#include "shell/AlertPopup.h"
#include "shell/GenericPopups.h"
#include "support/TestWindow.h"

#include <QNetworkReply>
#include <QQmlEngine>
#include <QVideoFrame>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::test {
namespace {

int setting(const char* variable, int otherwise)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : otherwise;
}

class Soak : public testing::Test {
protected:
    void SetUp() override
    {
        server.setRecording(false);
        server.feed(fed);
        seeded = server.state().accounts;
        client.startAsGuest();
        window.emplace(client);
    }

    Popup* topPopup() { return client.popup<Popup>(); }

    bool isWaiting()
    {
        return std::ranges::any_of(client.services().api.http().findChildren<QNetworkReply*>(),
                                   &QNetworkReply::isRunning);
    }

    /// The class of the topmost popup, or else of the page.
    QString front()
    {
        const QObject* shown = topPopup() ? static_cast<QObject*>(topPopup()) : client.navigator().page();
        return QString::fromLatin1(shown->metaObject()->className()).section(u':', -1);
    }

    void restartIfExited()
    {
        if (std::exchange(client.fake.device.exits, 0) == 0)
            return;
        ++restarts;
        window.reset();
        client.quit();
        client.startAsGuest();
        window.emplace(client);
    }

    /// Leads to the settings tab, with nothing open or under way. That this works from anywhere is part of the test.
    void comeToRest()
    {
        client.fake.device.setSoftKeyboardHeight(0);
        const auto stepBack = [this] {
            if (client.services().functions.isEnding())
                client.fake.clock.advance(5s);
            restartIfExited();
            Navigator& navigator = client.navigator();
            if (isWaiting() || !navigator.isSettled() || client.services().functions.isEnding())
                return false;
            if (Popup* popup = topPopup()) {
                const auto* box = qobject_cast<AlertPopup*>(popup);
                if (!box || box->confirmable())
                    popup->close(false);
            } else if (auto* room = client.page<BroadcastingViewPage>()) {
                room->closeBroadcast();
            } else if (navigator.selectedStack().depth() > 1) {
                navigator.selectedStack().popToFirstPage();
            } else if (navigator.selectedTab() != Tab::Settings) {
                navigator.selectTab(Tab::Settings);
            } else {
                return true;
            }
            return false;
        };
        client.await(stepBack, u"the client to come to rest"_s);
        for (const Tab tab : {Tab::Live, Tab::Ranking, Tab::Favor, Tab::Cast})
            client.navigator().stack(tab).popToFirstPage();
        EXPECT_FALSE(client.capture->anyOpen());
    }

    void become(const QString& id)
    {
        comeToRest();
        if (client.services().holders.login_data) {
            client.services().functions.goLogout();
            comeToRest();
        }
        // Hearts are spent, set-ups changed and people thrown out, and any of that may bar the way to a place.
        for (const auto& [name, account] : seeded)
            server.account(name) = account;
        for (auto& [code, channel] : server.state().channels)
            channel.banned.clear();
        for (const QString& code : fed)
            server.room(code).join(QLatin1String(seed::Regulars[0]));
        if (id.isEmpty())
            return;

        client.navigator().selectedStack().push(Route::Login);
        client.awaitPage<LoginPage>().loginClick(id, seed::Password);
        client.await([&] { return server.app().isLoggedIn(id); }, u"the login of "_s + id);
        comeToRest();
    }

    /// What the others in the room do meanwhile.
    void stirRoom()
    {
        const auto& channel = client.services().holders.channel_now_data;
        if (!channel || !server.state().findChannel(channel->idx))
            return;
        devserver::ChatRoom& room = server.room(channel->idx);
        const QString id = QLatin1String(seed::Regulars[monkey.below(std::size(seed::Regulars))]);
        const int dice = monkey.below(10);
        if (!room.list.data().contains(id))
            room.join(id);
        else if (dice == 0)
            room.leave(id);
        else if (dice == 1)
            room.sendHearts(id, 1 + monkey.below(1000));
        else
            room.say(id, monkey.anyText());
    }

    void letMonkeyAct()
    {
        const QString before = front();
        monkey.act(client, *window);
        if (monkey.below(3) == 0)
            stirRoom();
        // Mostly it waits as a person would; otherwise the next action overtakes the answer and the slide.
        if (monkey.below(4) > 0) {
            std::ignore = waitUntil([this] { return !isWaiting(); }, 100ms);
            restartIfExited();
            window->settle();
        }
        restartIfExited();
        ++actionsOn[before];
        if (front() != before)
            ++arrivals[front()];
    }

    Footprint footprintAtRest()
    {
        comeToRest();
        window->settle();
        window->engine()->collectGarbage();
        processEvents();
        Footprint footprint = Footprint::now();
        // HTTP connections are pooled, and how many there are depends on timing. Both of their ends are ours.
        const int pooled = server.connectionCount(devserver::Server::Api);
        footprint.descriptors -= 2 * pooled;
        std::cout << footprint.descriptors << " descriptors and " << pooled << " pooled connections, "
                  << footprint.threads << " threads, " << footprint.heapKiB << " KiB" << std::endl;
        return footprint;
    }

    void expectNoGrowthSince(const Footprint& warm)
    {
        const Footprint end = footprintAtRest();
        // Qt starts a few threads on first use, each with descriptors of its own; a leak per visit soon exceeds this.
        EXPECT_LE(end.descriptors, warm.descriptors + 6);
        EXPECT_LE(end.threads, warm.threads + 3);
        EXPECT_LE(end.heapKiB, warm.heapKiB + 8 * 1024);
    }

    const QStringList fed{seed::FreeChannel, seed::PortraitChannel, seed::OtherServerChannel};
    DevServer server;
    TestClient client{server};
    std::optional<TestWindow> window;
    std::map<QString, devserver::Account> seeded;
    Monkey monkey{quint32(setting("PAVILO_SOAK_SEED", 1))};
    QMap<QString, int> actionsOn;
    QMap<QString, int> arrivals;
    int restarts = 0;
};

TEST_F(Soak, AMonkeyIsSetDownOnEveryPageAndPopup)
{
    const int actions = setting("PAVILO_SOAK_ACTIONS", 400);
    const int stint = std::clamp(actions / int(places().size()), 1, 80);
    std::optional<Footprint> warm;
    int warmAfter = -1;
    // A round always follows the warm footprint, or there would be nothing to compare it with.
    for (int done = 0; (done < actions || done == warmAfter) && !HasFailure();) {
        for (const Place& place : places()) {
            SCOPED_TRACE(testing::Message() << "from " << place.className << ", after " << done << " actions");
            become(place.user);
            place.reach(client);
            ASSERT_EVENTUALLY(front() == QLatin1String(place.className));
            window->settle();
            for (const int end = done + stint; done < end; ++done)
                letMonkeyAct();
        }
        const Footprint footprint = footprintAtRest();
        if (!warm && done > actions / 4) {
            warm = footprint;
            warmAfter = done;
        }
    }
    for (const auto& [name, count] : actionsOn.asKeyValueRange())
        std::cout << qPrintable(name) << ": " << count << " actions, found " << arrivals[name] << " times\n";
    std::cout << restarts << " restarts\n";
    if (warm)
        expectNoGrowthSince(*warm);
}

TEST_F(Soak, RoomsLeaveNothingBehind)
{
    become(seed::Viewer);
    const auto visit = [this](int number) {
        const QString& code = fed[number % fed.size()];
        enterChannel(client, code);
        // Every fourth is left before its stream has begun.
        if (number % 4 != 3) {
            BroadcastingViewPage& room = awaitLiveRoom(client);
            for (int i = 0; i < 10; ++i)
                stirRoom();
            const Player* player = room.video()->player();
            client.await([&] { return player->picture().isValid(); }, u"the picture"_s);
        }
        window->press(Qt::Key_Escape);
        window->click(u"confirmButton"_s);
        expectRoomGone(client);
    };

    const int warmUp = 4;
    const int entries = setting("PAVILO_SOAK_ENTRIES", 8);
    for (int number = 0; number < warmUp; ++number)
        visit(number);
    const Footprint warm = footprintAtRest();
    for (int number = 1; number <= entries && !HasFailure(); ++number) {
        visit(number);
        if (number % 20 == 0)
            footprintAtRest();
    }
    expectNoGrowthSince(warm);
}

} // namespace
} // namespace pavilo::test
