#pragma once

#include "platform/Device.h"

namespace pavilo::test {

/// An Android phone on Wi-Fi that has granted every permission, until the test says otherwise.
class FakeDevice : public Device {
public:
    QString version = QStringLiteral("AND 1.0");
    Screen display;
    QString appId = QStringLiteral("com.kestrane.pavilo");
    QString appVersion = QStringLiteral("1.0.0");
    QList<NetworkInterface> interfaces{{QStringLiteral("wifi"), true}};
    std::optional<QString> properties;
    QList<Permission> granted{Permission::Camera, Permission::Microphone};
    /// The permissions that the user refuses when asked; the others are granted.
    QList<Permission> refused;

    bool keptAwake = false;
    int exits = 0;
    QList<QUrl> openedUrls;
    /// Without one, no address opens.
    bool hasBrowser = true;
    QList<QUrl> playedSounds;
    QList<Permission> permissionRequests;

    using Device::invoke;
    using Device::setActive;
    using Device::setDeviceOrientation;
    using Device::setSoftKeyboardRectangle;
    /// A keyboard as wide as the screen is now.
    void setSoftKeyboardHeight(int height)
    {
        setSoftKeyboardRectangle({isLandscape() ? screen().height : screen().width, height});
    }
    void changeNetwork(const QList<NetworkInterface>& now);

    QString versionText() const override { return version; }
    Screen screen() const override { return display; }
    QString applicationId() const override { return appId; }
    QString applicationVersion() const override { return appVersion; }
    QList<NetworkInterface> networkInterfaces() const override { return interfaces; }
    std::optional<QString> buildProperties() const override { return properties; }
    void setKeepAwake(bool on) override { keptAwake = on; }
    void playSound(const QUrl& url) override { playedSounds.append(url); }
    void exit() override { ++exits; }
    bool hasPermission(Permission permission) const override { return granted.contains(permission); }
    void requestPermission(Permission permission, QObject* context, std::function<void(bool)> done) override;

protected:
    bool openBrowser(const QUrl& url) override
    {
        if (hasBrowser)
            openedUrls.append(url);
        return hasBrowser;
    }
};

} // namespace pavilo::test
