/*
 * Hosts a live list and decides when it is first loaded. On activation the list is reset at once
 * if `mainComp` is set; otherwise start-up runs, and its readyForList() signal leads to the same
 * reset.
 */
#include "lists/LiveListPage.h"

#include "model/Config.h"
#include "model/GlobalVars.h"
#include "platform/Device.h"
#include "services/APIManager.h"
#include "services/GlobalFunctions.h"
#include "services/Services.h"
#include "shell/GenericPopups.h"
#include "shell/LocalStore.h"
#include "shell/PopupLayer.h"

using namespace Qt::StringLiterals;

namespace pavilo {

LiveListPage::LiveListPage(Services& services, PageStack& stack)
    : ListPage(services, stack, u"Lists/LiveListView.qml"_s)
    , m_list(services, data().toString())
    , m_startUp(services)
{
    follow(m_list.entry());
    connect(&m_startUp, &StartUp::readyForList, this, &LiveListPage::resetLiveListComponent);
}

void LiveListPage::activate()
{
    ListPage::activate();
    if (services().vars.mainComp)
        resetLiveListComponent();
    else
        m_startUp.run();
    if (!services().store.permissionOn())
        askPermission();
}

bool LiveListPage::loadingAnimation() const
{
    return services().config.PARTNER_CODE == u"selvo" && !services().device.isIOS();
}

void LiveListPage::resetLiveListComponent()
{
    // The sort is set before init(), so the first load already uses it. Without sort data the list
    // keeps the sort it has.
    if (const auto& defaults = services().holders.sort_data)
        m_list.setSortNum(defaults->live);
    m_list.init();
    m_startingUp = false;
    emit startingUpChanged();
}

void LiveListPage::askPermission()
{
    // Only acceptance is stored. A refusal leaves permissionOn() as it was and closes the
    // application.
    const auto confirmPermission = [this](bool accepted, const QVariant&) {
        if (accepted)
            services().store.setPermissionOn(true);
        else
            services().functions.appClose();
    };
    services().popupLayer.open(std::make_unique<PermissionPopup>(services().config.LOGIN_TXT), this, confirmPermission);
}

} // namespace pavilo
