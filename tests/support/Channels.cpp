/*
 * Finds channels in the live list, taps them and follows the client into the room, and holds or
 * marks server answers on the way. The functions build on each other: enterChannel() taps through
 * the live tab, which waits for the list, which moves the fake clock. Holds and marks apply to the
 * next matching request, so they are set before the action that sends it.
 */
#include "support/Channels.h"

#include "lists/LiveListPage.h"
#include "services/APIManager.h"
#include "shell/GenericPopups.h"
#include "support/TestClient.h"

#include <array>

using namespace Qt::StringLiterals;

namespace pavilo::test {

// The first match wins. The row is good only until the list changes, so callers look it up again
// after a wait.
int rowOf(LiveList& list, const QString& code)
{
    for (int row = 0; row < list.rows()->rowCount(); ++row) {
        if (list.rows()->at(row)->channelObj.idx == code)
            return row;
    }
    return -1;
}

void awaitRows(TestClient& client, LiveList& list)
{
    client.await([&] { return !list.busy(); }, u"the live list"_s);
    // Starts at -1 so that an empty list gets one step as well. The loop ends when a step adds no
    // row: if three rows come one by one, it steps at 0, 1, 2 and 3 rows, 40 ms in all.
    for (int rows = -1; rows != list.rows()->rowCount();) {
        rows = list.rows()->rowCount();
        client.fake.clock.advance(10);
    }
}

LiveListComponent& awaitLiveList(TestClient& client)
{
    client.navigator().selectTab(Tab::Live);
    LiveListPage& page = client.awaitPage<LiveListPage>();
    client.await([&] { return !page.startingUp(); }, u"start-up"_s);
    awaitRows(client, *page.list());
    return *page.list();
}

void tapChannel(TestClient& client, LiveList& list, const QString& code)
{
    // A miss may only mean that the list is still filling, so the error waits for a second look.
    if (rowOf(list, code) < 0)
        awaitRows(client, list);
    if (rowOf(list, code) < 0)
        throw std::runtime_error("the list has no channel " + code.toStdString());
    list.channelClick(rowOf(list, code));
}

void tapChannel(TestClient& client, const QString& code)
{
    LiveListComponent& list = awaitLiveList(client);
    // Only starts the reload; the call below waits for it if the channel is still not there.
    if (rowOf(list, code) < 0)
        list.init();
    tapChannel(client, list, code);
}

void enterChannel(TestClient& client, const QString& code, const QString& password)
{
    tapChannel(client, code);
    // Both popups are optional and are looked for at once, without a wait. The adult notice goes
    // first, then the password prompt.
    if (auto* notice = client.popup<AlertAdultPopup>())
        notice->close(true);
    if (auto* prompt = client.popup<MyPopupComponent>())
        prompt->close(true, password);

    Navigator& navigator = client.navigator();
    client.await(
        [&] { return navigator.isSettled() && navigator.selectedStack().top().route == Route::BroadcastingView; },
        u"the room of "_s + code);
}

devserver::Hold payHeld(devserver::DevServer& server, TestClient& client, const std::function<void()>& tap,
                        const std::function<void()>& meanwhile)
{
    devserver::Hold paid = server.http().holdNext(u"dealLive/spon"_s);
    tap();
    client.await([&] { return !client.message().isNull(); }, u"the offer"_s);
    if (meanwhile)
        meanwhile();
    // Confirming is what sends the request; until then the hold has nothing to catch.
    client.confirm();
    client.await([&] { return paid.arrived(); }, u"the spon"_s);
    return paid;
}

const QStringList& stepsToOtherServer()
{
    static const QStringList steps{u"connect"_s, u"setLogin"_s, u"dealLive/watch"_s};
    return steps;
}

// The names follow the order of stepsToOtherServer(), so a step added there needs one here: the
// index is not checked.
std::string stepName(const testing::TestParamInfo<QString>& info)
{
    return std::array{"Connect", "Login", "Watch"}[info.index];
}

devserver::Hold holdStep(devserver::DevServer& server, const QString& step)
{
    // The watch request goes over HTTP, while connect and login go to the other application
    // server.
    return step == stepsToOtherServer().last() ? server.http().holdNext(step) : server.otherApp().holdNext(step);
}

std::function<bool()> markNext(devserver::DevServer& server, TestClient& client, const QString& request)
{
    // Every answer brings a key of its own, and the client keeps the last one.
    auto key = std::make_shared<QString>();
    server.http().editNext(request, [key](QVariant& answer) { *key = answer.toMap().value(u"sessKey"_s).toString(); });
    // The empty check keeps a client without a key from matching before the answer is sent. The
    // key is shared because both functions outlive this call; the client is held by reference and
    // must outlive the result.
    return [key, &client] { return !key->isEmpty() && client.services().holders.sessKey() == *key; };
}

} // namespace pavilo::test
