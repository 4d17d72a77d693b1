#include "lists/LiveListComponent.h"

#include "model/GlobalVars.h"
#include "services/APIManager.h"
#include "services/AppService.h"
#include "services/GlobalFunctions.h"
#include "services/Services.h"

namespace pavilo {

LiveListComponent::LiveListComponent(Services& services, const QString& listCode)
    : LiveList(services, WatchSource::LiveTab, listCode)
    , m_banner(services.clock, services.holders)
{
}

void LiveListComponent::setSortNum(int number)
{
    m_sortKey = number == 0 ? SortKey::Popular : number == 1 ? SortKey::CreateTime : SortKey::Users;
    emit sortNumChanged();
}

void LiveListComponent::init()
{
    entry().abandon();
    const APIManager& holders = services().holders;
    // Before the version check there is no server to ask.
    if (m_returning || holders.version_data.serverApi.isEmpty())
        return;
    // An entry on its way to another server keeps the connection there, where its room is to be watched.
    if (holders.connect_app_url == holders.version_data.serverApp || services().vars.watch_request)
        return requestChannelListAPI();

    setReturning(true);
    const auto fetch = [this] {
        requestChannelListAPI();
        setReturning(false);
    };
    // The next reload moves again, as the connection no longer counts as being anywhere.
    const auto failed = [this] {
        setReturning(false);
        services().functions.alertBadConnection(this);
    };
    services().appService.moveTo(holders.version_data.serverApp, this, fetch, failed);
}

void LiveListComponent::orderByChangeHandler(int index)
{
    setSortNum(index);
    search();
}

void LiveListComponent::search()
{
    showNextFromTop();
    init();
}

bool LiveListComponent::prepareBanner()
{
    const auto& banners = services().holders.banner_data;
    m_banner.setBanners(banners.value_or(QList<Banner>()));
    return banners.has_value();
}

void LiveListComponent::setReturning(bool returning)
{
    m_returning = returning;
    emit busyChanged();
}

} // namespace pavilo
