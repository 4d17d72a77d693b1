#include "lists/LiveListPage.h"

#include "model/Config.h"
#include "model/GlobalVars.h"
#include "platform/Device.h"
#include "services/GlobalFunctions.h"
#include "services/Services.h"
#include "shell/GenericPopups.h"
#include "shell/LocalStore.h"
#include "shell/PopupLayer.h"

using namespace Qt::StringLiterals;

namespace pavilo {

LiveListPage::LiveListPage(Services& services, PageStack& stack)
    : Page(stack, u"Lists/LiveListView.qml"_s)
    , m_services(services)
    , m_startUp(services)
{
}

void LiveListPage::activate()
{
    m_services.device.lockPortrait();
    if (!m_services.vars.mainComp)
        m_startUp.run();
    if (!m_services.store.permissionOn())
        askPermission();
}

void LiveListPage::askPermission()
{
    const auto confirmPermission = [this](bool accepted, const QVariant&) {
        if (accepted)
            m_services.store.setPermissionOn(true);
        else
            m_services.functions.appClose();
    };
    m_services.popupLayer.open(std::make_unique<PermissionPopup>(m_services.config.LOGIN_TXT), this, confirmPermission);
}

} // namespace pavilo
