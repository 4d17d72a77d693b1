/*
 * Ties the attribution service to the life of the client. start() opens a session, and from then
 * on the device's activated and deactivated signals open and end further ones. A deferred link
 * takes a longer path: its ck value is cut out and sent to the server, and the partner link in the
 * answer goes into the local store.
 */
#include "app/InstallAttribution.h"

#include "model/GlobalVars.h"
#include "model/Value.h"
#include "platform/Attribution.h"
#include "platform/Device.h"
#include "services/APIService.h"
#include "services/Services.h"
#include "shell/LocalStore.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

/// The whole text when the separator is not in it.
QString after(const QString& text, QChar separator)
{
    // For a missing separator indexOf gives -1, and -1 + 1 starts the copy at 0.
    return text.mid(text.indexOf(separator) + 1);
}

} // namespace

InstallAttribution::InstallAttribution(Services& services, Attribution& attribution)
    : m_services(services)
    , m_attribution(attribution)
{
}

void InstallAttribution::start()
{
    // The flag guards the connections: a second start() would otherwise double each session call
    // and alert. It also opens the gate in analyticsActivity(), so it has to be set before the
    // appRun report below.
    if (!std::exchange(m_started, true)) {
        connect(&m_services.device, &Device::activated, this, [this] { m_attribution.startSession(); });
        connect(&m_services.device, &Device::deactivated, this, [this] { m_attribution.endSession(); });
        connect(&m_attribution, &Attribution::deferredLinkReceived, this, &InstallAttribution::requestPartnerInfo);
        connect(&m_attribution, &Attribution::noticeReceived, this,
                [this](const QString& code) { m_services.popups.alert(u"EVENT"_s + code); });
    }
    m_attribution.startApplication();
    m_attribution.startSession();
    analyticsActivity(u"appRun"_s);
}

void InstallAttribution::analyticsActivity(const QString& name)
{
    if (m_started)
        m_attribution.retention(name);
}

void InstallAttribution::requestPartnerInfo(const QString& link)
{
    QString ck;
    // A link ending in "?ck=42&y=1" splits into "ck=42" and "y=1", which leaves ck as "42".
    // Without such a piece the request goes out with an empty ck.
    for (const QString& piece : after(link, u'?').split(u'&')) {
        if (piece.startsWith(u"ck"))
            ck = after(piece, u'=');
    }

    const Fields fields = Fields().add("device[type]", m_services.vars.DEVICE_TYPE).add("ck", ck);
    m_services.api.sendUnstored(Label::GetAdbrixPartnerInfo, fields, this, [this](const Answer& answer) {
        // A refused or empty answer leaves the stored partner link as it was.
        if (answer.accepted() && value::isPresent(answer.data)) {
            m_services.store.setPartnerLink(value::text(value::at(answer.data, {"link", "join"})),
                                            value::text(value::at(answer.data, "limitDate")));
        }
    });
}

} // namespace pavilo
