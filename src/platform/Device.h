#pragma once

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace pavilo {

/// The upright screen, in device pixels.
struct Screen {
    int width = 1080;
    int height = 1920;
    int dpi = 480;
};

struct NetworkInterface {
    QString name;
    bool active = false;
};

/// The phone. A port supplies the virtual functions and reports what happens through the protected ones.
class Device : public QObject {
    Q_OBJECT

public:
    enum class Orientation { Default, RotatedRight, RotatedLeft, UpsideDown };
    Q_ENUM(Orientation)
    enum class AspectRatio { Portrait, Landscape, Any };
    Q_ENUM(AspectRatio)
    enum class Permission { Camera, Microphone };
    Q_ENUM(Permission)

    /// Begins with the system's three letters, such as "AND" or "IOS".
    virtual QString versionText() const = 0;
    bool isIOS() const;
    virtual Screen screen() const = 0;
    virtual QString applicationId() const = 0;
    virtual QString applicationVersion() const = 0;
    virtual QList<NetworkInterface> networkInterfaces() const = 0;
    /// The text of the system's build-properties file, if it can be read.
    virtual std::optional<QString> buildProperties() const = 0;

    virtual void setKeepAwake(bool on) = 0;
    /// Opens an http or https address in the system browser. False for any other, or when no browser started.
    bool openUrl(const QUrl& url);
    /// Plays a WAV file, normally a "qrc:" one.
    virtual void playSound(const QUrl& url) = 0;
    virtual void exit() = 0;

    virtual bool hasPermission(Permission permission) const = 0;
    /// Answers later, and only while the context lives.
    virtual void requestPermission(Permission permission, QObject* context, std::function<void(bool granted)> done) = 0;

    /// How the screen is turned.
    Orientation orientation() const { return m_orientation; }
    bool isLandscape() const;
    static bool isSideways(Orientation orientation);
    AspectRatio aspectRatio() const { return m_aspectRatio; }
    /// Turns the screen at once if it has the other shape.
    void setAspectRatio(AspectRatio ratio);
    bool autoOrients() const { return m_autoOrients; }
    /// While on, the screen follows the phone as far as the aspect ratio allows. While off, every turn is refused.
    void setAutoOrients(bool on);
    void lockPortrait();

    /// Whether the application is in the foreground.
    bool isActive() const { return m_active; }

signals:
    void networkChanged();
    void activated();
    void deactivated();
    /// An invocation that nobody listens for, such as the one that launched us, waits for the first listener.
    void invoked(const QString& url);
    void orientationChanged(pavilo::Device::Orientation orientation);
    /// The keyboard's rectangle as the system reports it, in device pixels.
    void softKeyboardOpened(QSize rectangle);
    void softKeyboardClosed();

protected:
    /// False when no browser could be started.
    virtual bool openBrowser(const QUrl& url) = 0;

    void setDeviceOrientation(Orientation held);
    void setActive(bool active);
    /// In device pixels; no height while the keyboard is down.
    void setSoftKeyboardRectangle(QSize rectangle);
    void invoke(const QString& url);

    void connectNotify(const QMetaMethod& signal) override;

private:
    void updateOrientation();
    void deliverInvocations();

    Orientation m_deviceOrientation = Orientation::Default;
    Orientation m_orientation = Orientation::Default;
    AspectRatio m_aspectRatio = AspectRatio::Portrait;
    bool m_autoOrients = false;
    bool m_active = true;
    QSize m_softKeyboard;
    QList<QString> m_invocations;
};

} // namespace pavilo
