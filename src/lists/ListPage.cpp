#include "lists/ListPage.h"

#include "lists/WatchEntry.h"
#include "platform/Device.h"
#include "services/APIManager.h"
#include "services/GlobalFunctions.h"
#include "services/Services.h"
#include "shell/Navigator.h"
#include "shell/SharedObj.h"

namespace pavilo {

ListPage::ListPage(Services& services, PageStack& stack, const QString& view)
    : Page(stack, view)
    , m_services(services)
{
}

void ListPage::activate()
{
    m_services.device.lockPortrait();
}

void openRoom(APIManager& holders, PageStack& stack, const Admission& admission)
{
    // After a logout meanwhile the list's tab may be barred to guests, and nobody is left to watch what was paid.
    if (!holders.loggedIn())
        return;
    Navigator& navigator = stack.navigator();
    for (const Tab tab : {Tab::Live, Tab::Ranking, Tab::Favor}) {
        if (&navigator.stack(tab) == &stack)
            navigator.selectTab(tab);
    }
    // A record held without a room to clear it would bar every later entry.
    if (&navigator.selectedStack() != &stack || holders.channel_now_data)
        return;
    holders.channel_now_data = admission.channel;
    holders.live_watch_data = admission.watch;
    stack.push(Route::BroadcastingView, QVariant::fromValue(admission.channel));
}

void ListPage::follow(WatchEntry& entry)
{
    connect(&entry, &WatchEntry::verificationWanted, this,
            [this](const QVariant& pageData) { push(Route::AdultAuth, pageData); });
    // The user may have gone elsewhere while the answer was on its way; it was paid for all the same.
    const auto open = [&holders = m_services.holders, &stack = stack()](const Admission& admission) {
        openRoom(holders, stack, admission);
    };
    connect(&entry, &WatchEntry::accepted, this, open);
    entry.setCarryOver(open);
}

void ListPage::takeHeartOrders()
{
    // The server's words come with a refusal that was answered after its popup had gone.
    connect(&m_services.sharedObj, &SharedObj::orderHeart, this, [this](const QString& refusal) {
        if (refusal.isEmpty())
            return m_services.holders.openPage(WebPage::StoreCoin);
        m_services.functions.offerCoinStore(refusal, this, true);
    });
}

} // namespace pavilo
