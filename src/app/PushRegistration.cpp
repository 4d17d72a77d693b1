/*
 * Brings the phone's push registration in line with the stored switch. initFireBase() does so at
 * start-up, while the settings page calls initFCM() or unRegistFCM() directly through the
 * Application interface. Registering fetches the token and reports it to the server; removing only
 * deletes the instance id on the device.
 */
#include "app/PushRegistration.h"

#include "model/GlobalVars.h"
#include "platform/Device.h"
#include "platform/Push.h"
#include "services/APIService.h"
#include "services/Application.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "shell/LocalStore.h"
#include "shell/PopupManager.h"

namespace pavilo {

PushRegistration::PushRegistration(Services& services, Push& push)
    : m_services(services)
    , m_push(push)
{
}

void PushRegistration::initFireBase()
{
    if (!m_push.initialize())
        return;
    // iOS goes straight to the switch; other devices first wait for the availability answer, and
    // one other than Available changes nothing.
    if (m_services.device.isIOS())
        return followSwitch();

    m_push.checkAvailability(this, [this](Push::Availability availability) {
        if (availability == Push::Availability::Available)
            followSwitch();
    });
}

void PushRegistration::followSwitch()
{
    if (m_services.store.autoPush())
        initFCM();
    else
        unRegistFCM();
}

void PushRegistration::initFCM()
{
    GlobalVars& vars = m_services.vars;
    m_push.startMessaging();
    vars.DEVICE_TOKEN = m_push.token();

    // The login's own key, not the rolling one.
    Fields fields;
    // Left out when there is no login key, so a phone can be registered without a user.
    if (!m_services.app.sesskey.isEmpty())
        fields.add("sessKey", m_services.app.sesskey);
    fields.add("device[type]", vars.DEVICE_TYPE);
    fields.add("device[version]", vars.DEVICE_VERSION);
    fields.add("device[token]", vars.DEVICE_TOKEN);

    // Shared by two cases: an answer that tests as false, and the last handler given to the
    // request.
    const auto complain = [this] { m_services.popups.alert(messages::noAnswer); };
    const auto resultHandler = [complain](const Answer& answer) {
        if (!answer)
            complain();
    };
    m_services.api.sendUnstored(Label::SetAppToken, fields, this, resultHandler, complain);
}

void PushRegistration::unRegistFCM()
{
    m_push.deleteInstanceId();
}

} // namespace pavilo
