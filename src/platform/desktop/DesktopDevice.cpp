#include "desktop/DesktopDevice.h"

#include <QAudioDevice>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QNetworkInformation>
#include <QSoundEffect>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace pavilo {

namespace {

constexpr int statusBarHeight = 72;

// When Qt cannot start a browser it prints the address, and with it the session key.
bool openQuietly(const QUrl& url)
{
    const QtMessageHandler handler =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const bool opened = QDesktopServices::openUrl(url);
    qInstallMessageHandler(handler);
    return opened;
}

} // namespace

DesktopDevice::DesktopDevice()
{
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::TransportMedium))
        connect(QNetworkInformation::instance(), &QNetworkInformation::transportMediumChanged, this,
                &Device::networkChanged);

    // A window is always held the way it is turned, also when a page has turned it.
    connect(this, &Device::orientationChanged, this, [this](Orientation turned) {
        setDeviceOrientation(turned);
        shapeWindow();
    });
}

void DesktopDevice::attach(QWindow* window)
{
    m_window.emplace(window);
    shapeWindow();
    window->installEventFilter(this);
    connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        m_minimized = state == Qt::WindowMinimized;
        updateActive();
    });

    const QInputMethod* input = QGuiApplication::inputMethod();
    connect(input, &QInputMethod::visibleChanged, this, &DesktopDevice::updateSoftKeyboard);
    connect(input, &QInputMethod::keyboardRectangleChanged, this, &DesktopDevice::updateSoftKeyboard);
}

void DesktopDevice::launch(const QString& url)
{
    if (m_window)
        m_window->raise();
    if (!url.isEmpty())
        invoke(url);
}

QString DesktopDevice::versionText() const
{
    return u"LNX "_s + QSysInfo::kernelVersion();
}

QString DesktopDevice::applicationId() const
{
    return QStringLiteral(PAVILO_APP_ID);
}

QString DesktopDevice::applicationVersion() const
{
    return QStringLiteral(PAVILO_VERSION);
}

QList<NetworkInterface> DesktopDevice::networkInterfaces() const
{
    const QNetworkInformation* network = QNetworkInformation::instance();
    const bool cellular = network && network->transportMedium() == QNetworkInformation::TransportMedium::Cellular;
    return {{cellular ? u"mobile"_s : u"wifi"_s, true}};
}

void DesktopDevice::setKeepAwake(bool on)
{
    if (!on)
        m_inhibitor.reset();
    else if (!m_inhibitor)
        m_inhibitor.emplace(applicationId());
}

void DesktopDevice::playSound(const QUrl& url)
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    QSoundEffect*& sound = m_sounds[url];
    if (!sound) {
        sound = new QSoundEffect(this);
        sound->setSource(url);
    }
    sound->play();
}

void DesktopDevice::exit()
{
    // Queued, so that it also holds when the event loop has yet to start.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
}

void DesktopDevice::requestPermission(Permission, QObject* context, std::function<void(bool)> done)
{
    QMetaObject::invokeMethod(context, std::bind_front(std::move(done), true), Qt::QueuedConnection);
}

bool DesktopDevice::openBrowser(const QUrl& url)
{
    if (!openQuietly(url)) {
        qWarning("Cannot start a web browser.");
        return false;
    }
    // Queued, because going to the background can destroy the page that is calling.
    QMetaObject::invokeMethod(
        this, [this] { setInBrowser(true); }, Qt::QueuedConnection);
    return true;
}

bool DesktopDevice::eventFilter(QObject*, QEvent* event)
{
    // A browser may open its tab without taking the focus; a click or a key then shows that the user is back.
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::MouseButtonPress || type == QEvent::TouchBegin
        || type == QEvent::KeyPress)
        setInBrowser(false);

    if (type != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_R))
        return false;
    if (!key->isAutoRepeat())
        turn();
    return true;
}

void DesktopDevice::turn()
{
    // A refused turn is dropped, not remembered: nothing would show that the phone now lies sideways.
    if (autoOrients() && aspectRatio() == AspectRatio::Any)
        setDeviceOrientation(isLandscape() ? Orientation::Default : Orientation::RotatedRight);
}

void DesktopDevice::shapeWindow()
{
    const QSize upright(screen().width, screen().height);
    if (m_window)
        m_window->shapeAs((isLandscape() ? upright.transposed() : upright) - QSize(0, statusBarHeight));
}

void DesktopDevice::setInBrowser(bool inBrowser)
{
    m_inBrowser = inBrowser;
    updateActive();
}

void DesktopDevice::updateActive()
{
    setActive(!m_minimized && !m_inBrowser);
}

void DesktopDevice::updateSoftKeyboard()
{
    const QInputMethod* input = QGuiApplication::inputMethod();
    setSoftKeyboardRectangle(input->isVisible() ? (input->keyboardRectangle().size() / m_window->scale()).toSize()
                                                : QSize());
}

} // namespace pavilo
