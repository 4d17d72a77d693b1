#pragma once

#include <QObject>

namespace pavilo {

class Push;
struct Services;

/// Registers the phone for push notifications, or removes the registration.
class PushRegistration : public QObject {
public:
    PushRegistration(Services& services, Push& push);

    /// Follows the stored switch, if the device's push services are there.
    void initFireBase();
    void initFCM();
    void unRegistFCM();

private:
    void followSwitch();

    Services& m_services;
    Push& m_push;
};

} // namespace pavilo
