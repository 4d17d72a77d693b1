#pragma once

#include "services/Application.h"

#include <QObject>

namespace pavilo {

struct Services;

/// Knows whether the phone is on Wi-Fi or mobile data, and warns a user who has switched mobile data off.
class NetworkCheck : public QObject {
public:
    explicit NetworkCheck(Services& services);

    /// Checks now and at every change of network.
    void start();
    Application::Network currentNetwork() const { return m_current; }

private:
    void getNetworkInfo();

    Services& m_services;
    Application::Network m_current = Application::Network::Unknown;
};

} // namespace pavilo
