/*
 * Backs the settings view with working copies of the stored switches. activate() fills the copies
 * from the local store, the view edits them through its properties, and setSharedObj() writes them
 * back. A change that is not saved is therefore lost with the page.
 */
#include "account/SettingPage.h"

#include "model/Config.h"
#include "model/GlobalVars.h"
#include "platform/Device.h"
#include "services/APIManager.h"
#include "services/Application.h"
#include "services/GlobalFunctions.h"
#include "services/Services.h"
#include "shell/LocalStore.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {

SettingPage::SettingPage(Services& services, PageStack& stack)
    : Page(stack, u"Account/SettingView.qml"_s)
    , m_services(services)
    , m_user(services, *this)
{
}

void SettingPage::activate()
{
    const LocalStore& store = m_services.store;
    auto3g4g = store.auto3g4g();
    // The stored value is optional: a user who has never chosen sees the switch on.
    autoLogin = store.autoLogin().value_or(true);
    autoRotation = store.autoRotation();
    autoPush = store.autoPush();

    connect(&m_services.device, &Device::deactivated, this, &SettingPage::deactivated);
    if (m_services.holders.loggedIn())
        m_services.functions.requestUserInfoAPI();
}

QString SettingPage::profileLabel() const
{
    return u"마이"_s + m_services.config.LOGIN_TXT;
}

QString SettingPage::versionLine() const
{
    return m_services.config.LOGIN_TXT + u" 어플리케이션 Version "_s + m_services.holders.version_data.version;
}

QString SettingPage::copyright() const
{
    return m_services.config.COPYRIGHT;
}

void SettingPage::openProfile()
{
    m_services.holders.openPage(WebPage::UserInfo);
}

void SettingPage::openNotices()
{
    m_services.holders.openPage(WebPage::Notice);
}

void SettingPage::setSharedObj()
{
    // Returns before the first write, so a logged-out user changes neither the store nor the push
    // registration.
    if (!m_services.holders.loggedIn())
        return m_services.popups.alert(u"로그인 후에 설정을 저장할 수 있습니다."_s, this);

    LocalStore& store = m_services.store;
    store.setAuto3g4g(auto3g4g);
    store.setAutoLogin(autoLogin);
    store.setAutoRotation(autoRotation);
    store.setAutoPush(autoPush);

    // Only on android does saving alter the push registration at once. Elsewhere the stored value
    // takes effect when PushRegistration::initFireBase() next reads it.
    if (m_services.vars.DEVICE_TYPE != u"android")
        return;
    if (autoPush)
        m_services.app.initFCM();
    else
        m_services.app.unRegistFCM();
}

} // namespace pavilo
