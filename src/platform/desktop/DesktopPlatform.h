#pragma once

#include "desktop/DesktopDevice.h"
#include "desktop/KeychainStorage.h"
#include "desktop/NoProviders.h"
#include "desktop/SingleInstance.h"
#include "desktop/SystemClock.h"
#include "platform/Platform.h"

namespace pavilo {

/// The desktop's stand-ins for a phone, for one profile.
class DesktopPlatform {
public:
    /// Creates the profile folder if need be. An empty name stands for the user's default profile.
    explicit DesktopPlatform(const QString& profileDir = {});
    Q_DISABLE_COPY_MOVE(DesktopPlatform)

    /// Comes before anything else. Unless the profile is granted, this process must end without opening the store.
    /// Either way the URL, which may be empty, reaches Device::invoked of the client that has the profile.
    SingleInstance::Claim claim(const QString& launchUrl);
    void attach(QWindow* window) { m_device.attach(window); }

    QString profileDir() const { return m_profileDir; }
    Platform& platform() { return m_platform; }

private:
    QString m_profileDir;
    SystemClock m_clock;
    DesktopDevice m_device;
    KeychainStorage m_keyStorage;
    NoPush m_push;
    NoAttribution m_attribution;
    NoAppManager m_appManager;
    SingleInstance m_instance;
    Platform m_platform{m_clock, m_device, m_keyStorage, m_push, m_attribution, m_appManager};
};

} // namespace pavilo
