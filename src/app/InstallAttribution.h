#pragma once

#include <QObject>

namespace pavilo {

class Attribution;
struct Services;

/// Reports usage to the attribution service, and turns its deferred link into the partner's join link.
class InstallAttribution : public QObject {
public:
    InstallAttribution(Services& services, Attribution& attribution);

    void start();
    /// Does nothing before start().
    void analyticsActivity(const QString& name);

private:
    void requestPartnerInfo(const QString& link);

    Services& m_services;
    Attribution& m_attribution;
    bool m_started = false;
};

} // namespace pavilo
