#include "lists/ListPage.h"

#include "lists/WatchEntry.h"
#include "platform/Device.h"
#include "services/APIManager.h"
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

void ListPage::follow(WatchEntry& entry)
{
    connect(&entry, &WatchEntry::verificationWanted, this,
            [this](const QVariant& pageData) { push(Route::AdultAuth, pageData); });
    connect(&entry, &WatchEntry::accepted, this, [this](const ChannelInfo& channel) {
        // A record held without a room to clear it would bar every later entry.
        if (!stack().navigator().isSettled())
            return;
        m_services.holders.channel_now_data = channel;
        push(Route::BroadcastingView, QVariant::fromValue(channel));
    });
}

void ListPage::takeHeartOrders()
{
    connect(&m_services.sharedObj, &SharedObj::orderHeart, this,
            [this] { m_services.holders.openPage(WebPage::StoreCoin); });
}

} // namespace pavilo
