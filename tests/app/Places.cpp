/*
 * Lists pages and popups with the user who can see them and a function that leads there. The small
 * templates turn a tab, a route or a channel into a plain function, as a table entry holds only a
 * function pointer. Other entries build on the room helpers, which open a room or a broadcast
 * before the popup is asked for.
 */
#include "Places.h"

#include "chat/PolicePopup.h"
#include "room/BroadcastSettingPage.h"
#include "room/RoomFixture.h"
#include "shell/SharedObj.h"

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

template <Tab tab>
void select(TestClient& client)
{
    client.navigator().selectTab(tab);
}

// The page goes onto the stack of whichever tab is selected at the time.
template <Route route>
void push(TestClient& client)
{
    client.navigator().selectedStack().push(route);
}

// A reference as template argument needs an object with static storage, which the seed codes have.
template <const QString& code>
void tap(TestClient& client)
{
    // Cleared so that a flag left by an earlier visit does not decide what this tap opens.
    client.services().vars.check_adult = false;
    tapChannel(client, code);
}

// Unlike tap(), this goes on through watch(), so it suits channels that let the user in.
template <const QString& code>
void enter(TestClient& client)
{
    watch(client, code);
}

void offerGift(TestClient& client)
{
    select<Tab::Favor>(client);
    // The popup is opened for the current page, so the change of tab has to be over before page()
    // is asked.
    client.await([&] { return client.navigator().isSettled(); }, u"the favourites"_s);
    client.services().sharedObj.openMyAlertForPresent(u"1001"_s, client.navigator().page(), {});
}

ChattingComponent& joinChat(TestClient& client)
{
    return *watch(client, seed::FreeChannel).chatComponent();
}

void report(TestClient& client)
{
    joinChat(client);
    openMyAlertForPolice(client.services(), u"1001"_s, client.navigator().page());
}

} // namespace

std::span<const Place> places()
{
    // Static, so the span that is returned stays valid. The lambdas capture nothing, which lets
    // them become function pointers. BroadcastingViewPage stands here four times: for a portrait
    // channel, one on the other server, a preview and a live broadcast.
    static const Place all[] = {
        {"LiveListPage", {}, select<Tab::Live>},
        {"LoginPage", {}, push<Route::Login>},
        {"AdultAuthPage", seed::Unverified, push<Route::AdultAuth>},
        {"BjRankingListPage", seed::Viewer, select<Tab::Ranking>},
        {"FavorListPage", seed::Viewer, select<Tab::Favor>},
        {"HeartPopUpMobile", seed::Viewer, offerGift},
        {"SettingPage", seed::Viewer, select<Tab::Settings>},
        {"MainNaviPage", seed::Viewer, push<Route::MainNavi>},
        {"ItemPage", seed::Viewer, push<Route::Item>},
        {"MyPopupComponent", seed::Viewer, tap<seed::PasswordChannel>},
        {"AlertAdultPopup", seed::Viewer, tap<seed::AdultChannel>},
        {"AlertPopup", seed::Viewer, tap<seed::FullChannel>},
        {"BroadcastingViewPage", seed::Viewer, enter<seed::PortraitChannel>},
        {"BroadcastingViewPage", seed::Viewer, enter<seed::OtherServerChannel>},
        {"HeartPopup", seed::Viewer, [](TestClient& client) { joinChat(client).heartPopupHandler(); }},
        {"PolicePopup", seed::Viewer, report},
        {"MemberKickOutPopUp", seed::Manager, [](TestClient& client) { joinChat(client).kickout(); }},
        {"BroadcastSettingPage", seed::Caster, [](TestClient& client) { openSetUp(client); }},
        {"listSelectPopUp", seed::Caster, [](TestClient& client) { openSetUp(client).pickCategory(); }},
        {"BroadcastingViewPage", seed::Caster, [](TestClient& client) { openPreview(client, true); }},
        {"BroadcastingViewPage", seed::Caster, [](TestClient& client) { goLive(client); }},
    };
    return all;
}

} // namespace pavilo::test
