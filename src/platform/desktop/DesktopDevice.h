#pragma once

#include "desktop/PhoneWindow.h"
#include "desktop/ScreenSaverInhibitor.h"
#include "platform/Device.h"

#include <QHash>

class QSoundEffect;

namespace pavilo {

/// A window that behaves as a phone.
class DesktopDevice : public Device {
public:
    DesktopDevice();

    /// Sizes the window as the screen less its status bar, and from then on turns it and follows its state.
    /// Best called before the window is shown.
    void attach(QWindow* window);
    /// Brings the window forward and passes the URL on, unless it is empty.
    void launch(const QString& url);

    QString versionText() const override;
    Screen screen() const override { return {}; }
    QString applicationId() const override;
    QString applicationVersion() const override;
    QList<NetworkInterface> networkInterfaces() const override;
    std::optional<QString> buildProperties() const override { return std::nullopt; }
    void setKeepAwake(bool on) override;
    void playSound(const QUrl& url) override;
    void exit() override;
    bool hasPermission(Permission) const override { return true; }
    void requestPermission(Permission permission, QObject* context, std::function<void(bool)> done) override;

protected:
    bool openBrowser(const QUrl& url) override;
    bool eventFilter(QObject* window, QEvent* event) override;

private:
    void turn();
    void shapeWindow();
    void setInBrowser(bool inBrowser);
    void updateActive();
    void updateSoftKeyboard();

    std::optional<PhoneWindow> m_window;
    std::optional<ScreenSaverInhibitor> m_inhibitor;
    QHash<QUrl, QSoundEffect*> m_sounds;
    bool m_minimized = false;
    bool m_inBrowser = false;
};

} // namespace pavilo
