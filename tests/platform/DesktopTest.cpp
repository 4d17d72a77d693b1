/*
 * Drives the desktop device and platform with real windows, events and profile folders. The window
 * tests send keys and focus events to a window attached to a DesktopDevice, then read its size and
 * state back. The launch test lets several DesktopPlatform objects in one process claim profiles
 * and follows a handed-over address to the one that is running.
 */
#include "desktop/DesktopPlatform.h"

#include "support/Wait.h"

#include <QDesktopServices>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest/qtest_gui.h>

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

using enum SingleInstance::Claim;

// Stands in for the web browser: while it lives, Qt passes https addresses to open() instead of
// starting a program. Qt finds that method by its name, so it must stay invokable. The destructor
// has to unregister it, or Qt would go on calling a destroyed object.
class Browser : public QObject {
    Q_OBJECT

public:
    Browser() { QDesktopServices::setUrlHandler(u"https"_s, this, "open"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler(u"https"_s); }

    Q_INVOKABLE void open(const QUrl& url) { opened = url; }

    QUrl opened;
};

struct DesktopWindow : testing::Test {
    DesktopWindow() { device.attach(&window); }

    void pressTurn() { QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier); }
    qreal shape() const { return qreal(window.width()) / window.height(); }

    // Declared before the device, so it still exists when the device attached to it is destroyed.
    QWindow window;
    DesktopDevice device;
};

TEST_F(DesktopWindow, TurnsWhenThePageAllowsAndStaysOnTheMonitor)
{
    const QSize upright = window.size();
    // The size depends on the monitor, so the proportions are compared, with some room for
    // rounding to whole pixels.
    EXPECT_NEAR(shape(), 1080.0 / 1848, 0.01);
    // Pressed before the page allows turning, the key is lost, not saved up: the permissions that
    // follow leave the window upright.
    pressTurn();
    device.setAutoOrients(true);
    device.setAspectRatio(Device::AspectRatio::Any);
    EXPECT_EQ(window.size(), upright);

    pressTurn();
    EXPECT_TRUE(device.isLandscape());
    EXPECT_NEAR(shape(), 1920.0 / 1008, 0.01);
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.geometry()));

    device.lockPortrait();
    EXPECT_EQ(window.size(), upright);
    // Granting both permissions again does not bring the earlier turn back.
    device.setAspectRatio(Device::AspectRatio::Any);
    device.setAutoOrients(true);
    EXPECT_FALSE(device.isLandscape());

    // A quarter of 1080 x 1848 has to become a quarter of 1920 x 1008, so the scale chosen by
    // resizing survives the turn.
    window.resize(270, 462);
    device.setAspectRatio(Device::AspectRatio::Landscape);
    EXPECT_EQ(window.size(), QSize(480, 252));
}

TEST_F(DesktopWindow, IsInTheBackgroundWhileMinimisedOrBehindTheBrowser)
{
    const auto send = [this](QEvent::Type type) {
        QFocusEvent event(type);
        QCoreApplication::sendEvent(&window, &event);
    };
    QSignalSpy activated(&device, &Device::activated);
    QSignalSpy deactivated(&device, &Device::deactivated);

    // Losing the focus alone does not count as being in the background; being minimised does.
    send(QEvent::FocusOut);
    EXPECT_TRUE(device.isActive());
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(device.isActive());
    device.launch({});
    EXPECT_TRUE(device.isActive());

    Browser browser;
    EXPECT_TRUE(device.openUrl(QUrl(u"https://pavilo.example/coin"_s)));
    EXPECT_EQ(browser.opened, QUrl(u"https://pavilo.example/coin"_s));
    // No event is sent here: opening the address is what makes the device inactive, perhaps after
    // a moment. The returning focus ends that, which makes two full rounds with the minimising
    // above.
    ASSERT_EVENTUALLY(!device.isActive());
    send(QEvent::FocusIn);
    EXPECT_EQ(activated.size(), 2);
    EXPECT_EQ(deactivated.size(), 2);
}

TEST_F(DesktopWindow, AMissingBrowserDoesNotGetTheAddressPrinted)
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nowhere");
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    // A message handler is a plain function pointer, so the lambda cannot capture and needs a
    // static. It appends, so that a second message would fail the comparison too.
    static QString printed;
    const QtMessageHandler handler =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { printed += text; });
    const bool opened = device.openUrl(QUrl(u"https://pavilo.example/coin?sessKey=secret"_s));
    // Handler and PATH belong to the whole process and are put back before anything is checked.
    qInstallMessageHandler(handler);
    qputenv("PATH", path);

    EXPECT_FALSE(opened);
    EXPECT_EQ(printed, u"Cannot start a web browser."_s);
}

TEST(DesktopPlatform, LaunchUrlsReachTheClientThatHasTheProfile)
{
    const QTemporaryDir home;
    const QString launchUrl = u"pavilo://open?sessKey=first"_s;
    const QString laterUrl = u"pavilo://open?sessKey=a%2Bb=&q=한\n글"_s;
    {
        DesktopPlatform running(home.filePath(u"one"_s));
        ASSERT_EQ(running.claim(launchUrl), Granted);
        // Events run while nobody listens yet, so the launch address has to be kept until
        // something connects to invoked.
        processEvents();
        QStringList urls;
        QObject::connect(&running.platform().device, &Device::invoked, [&](const QString& url) { urls.append(url); });
        ASSERT_EVENTUALLY(!urls.isEmpty());

        EXPECT_EQ(DesktopPlatform(home.filePath(u"two"_s)).claim(u"pavilo://other"_s), Granted);
        EXPECT_EQ(DesktopPlatform(home.filePath(u"one"_s)).claim({}), HandedOver);
        // Another spelling of the same folder is the same profile. The address has an escape, a
        // bare =, Korean text and a line break, all of which must arrive unchanged. The empty
        // claim before it adds nothing to the list.
        EXPECT_EQ(DesktopPlatform(home.filePath(u"two/../one"_s)).claim(laterUrl), HandedOver);
        ASSERT_EVENTUALLY(urls.contains(laterUrl));
        EXPECT_THAT(urls, testing::ElementsAre(launchUrl, laterUrl));
    }
    // The running instance went with the block above, so its profile is free again.
    EXPECT_EQ(DesktopPlatform(home.filePath(u"one"_s)).claim({}), Granted);
    // /dev/null is no folder, so no profile can be made below it.
    EXPECT_EQ(DesktopPlatform(u"/dev/null/profile"_s).claim({}), Failed);
}

} // namespace
} // namespace pavilo::test

#include "DesktopTest.moc"
