/*
 * Works out the kind of network from the names of the active interfaces, once at start() and again
 * on each networkChanged signal. The result stays in m_current for others to read.
 */
#include "app/NetworkCheck.h"

#include "platform/Device.h"
#include "services/GlobalFunctions.h"
#include "services/Services.h"
#include "shell/LocalStore.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

// On iOS the system's interface names must match exactly; elsewhere the name is compared in lower
// case, so "WIFI" counts as "wifi".
bool anyActive(const Device& device, const QString& name, const QStringList& iosNames)
{
    return std::ranges::any_of(device.networkInterfaces(), [&](const NetworkInterface& candidate) {
        return candidate.active
               && (device.isIOS() ? iosNames.contains(candidate.name) : candidate.name.toLower() == name);
    });
}

} // namespace

NetworkCheck::NetworkCheck(Services& services)
    : m_services(services)
{
}

void NetworkCheck::start()
{
    // A repeated start() adds no second connection, which would ask the user twice.
    connect(&m_services.device, &Device::networkChanged, this, &NetworkCheck::getNetworkInfo, Qt::UniqueConnection);
    getNetworkInfo();
}

void NetworkCheck::getNetworkInfo()
{
    // Wi-Fi is tested first and wins when both are active. With neither active, the last known
    // kind stays.
    if (anyActive(m_services.device, u"wifi"_s, {u"en0"_s, u"en1"_s}))
        m_current = Application::Network::Wifi;
    else if (anyActive(m_services.device, u"mobile"_s, {u"pdp_ip0"_s, u"pdp_ip1"_s, u"pdp_ip2"_s}))
        m_current = Application::Network::Mobile;

    if (m_current == Application::Network::Mobile && !m_services.store.auto3g4g()) {
        m_services.popups.select(u"Wi-Fi가 연결되지 않았습니다.\n3G로 연결되는 경우 데이터 요금이 부과될 수 있습니다.\n"
                                 "3G/4G 네트워크로 이용하시겠습니까?"_s,
                                 this, {}, [this] { m_services.functions.appClose(); });
    }
}

} // namespace pavilo
