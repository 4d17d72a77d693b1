/*
 * Shows the client's QML in a window sized after the fake phone and feeds it synthetic mouse, key
 * and wheel events. A lookup by name starts at the frontmost layer and walks the visible items
 * below it, so what a popup covers cannot be hit by name. Waiting goes through the TestClient,
 * which keeps the event loop running and throws on a timeout. Keyboard input first makes sure that
 * the window is active, while clicks by name and screenshots first let the screen settle.
 */
#include "support/TestWindow.h"

#include "support/TestClient.h"

#include <QDir>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QTest>
#include <QWheelEvent>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

// Depth first, a parent before its children. A hidden item ends the search of its whole subtree,
// and among several matches the first in child order wins.
QQuickItem* findShown(QQuickItem* item, const std::function<bool(const QQuickItem&)>& matches)
{
    if (!item->isVisible())
        return nullptr;
    if (matches(*item))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findShown(child, matches))
            return found;
    }
    return nullptr;
}

} // namespace

TestWindow::TestWindow(TestClient& client, qreal scale)
    : MainWindow(client.app())
    , m_client(client)
    , m_scale(scale)
{
    if (status() != Ready)
        throw std::runtime_error(QDebug::toString(errors()).toStdString());
    connect(engine(), &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) {
            if (!picturesMayFail || !warning.description().startsWith(u"QML Image:"))
                ADD_FAILURE() << warning.toString().toStdString();
        }
    });
    connect(&client.fake.device, &Device::orientationChanged, this, &TestWindow::fitOrientation);
    // The signal reports only later turns, so the first size is set by hand. At scale 0.5 an
    // upright phone gives 270 x 462.
    fitOrientation();
    show();
    takeKeyboard();
}

void TestWindow::takeKeyboard()
{
    if (!isActive())
        requestActivate();
    m_client.await([this] { return isExposed() && isActive(); }, u"the window"_s);
}

void TestWindow::fitOrientation()
{
    resize(m_scale * (m_client.fake.device.isLandscape() ? QSize(960, 504) : QSize(540, 924)));
}

QQuickItem& TestWindow::front()
{
    // An open drop-down list lies over everything, beside the root.
    for (QQuickItem* item : contentItem()->childItems()) {
        if (item != rootObject() && item->isVisible())
            return *item;
    }
    for (QQuickItem* cover : rootObject()->findChild<QQuickItem*>(u"popupHost"_s)->childItems()) {
        if (cover->hasFocus())
            return *cover;
    }
    return *rootObject();
}

QQuickItem* TestWindow::find(const QString& name)
{
    QQuickItem* scope = &front();
    // Two full passes, so an object name anywhere in the scope beats a text: with "OK" as one
    // item's text and a later item's name, the named one is returned.
    if (QQuickItem* named = findShown(scope, [&](const QQuickItem& item) { return item.objectName() == name; }))
        return named;
    return findShown(scope, [&](const QQuickItem& item) { return item.property("text").toString() == name; });
}

QQuickItem& TestWindow::await(const QString& name)
{
    m_client.await([&] { return find(name) != nullptr; }, u"the item "_s + name);
    return *find(name);
}

void TestWindow::click(const QString& name)
{
    await(name);
    // The item may move or be replaced while a page slides in, so it is looked up again after
    // settling instead of keeping the first reference.
    settle();
    click(await(name));
}

void TestWindow::click(QQuickItem& item)
{
    const QPoint centre = item.mapToScene(QRectF({}, item.size()).center()).toPoint();
    QTest::mouseClick(this, Qt::LeftButton, {}, centre);
    processEvents();
}

void TestWindow::type(const QString& text)
{
    takeKeyboard();
    // The text travels in the event itself, with no real key behind it, so characters that no
    // keyboard layout offers can be sent too.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, this, Qt::Key_unknown, QString(character), {});
}

void TestWindow::press(QKeyCombination keys)
{
    takeKeyboard();
    QTest::keyClick(this, keys.key(), keys.keyboardModifiers());
    processEvents();
}

bool TestWindow::event(QEvent* event)
{
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    if (!key || key->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_R))
        return MainWindow::event(event);
    FakeDevice& device = m_client.fake.device;
    // Holding the keys down turns the phone once, since repeats are ignored. The shortcut is
    // consumed even when nothing turns, and so never reaches the QML.
    if (!key->isAutoRepeat() && device.autoOrients() && device.aspectRatio() == Device::AspectRatio::Any)
        device.setDeviceOrientation(device.isLandscape() ? Device::Orientation::Default
                                                         : Device::Orientation::RotatedRight);
    return true;
}

void TestWindow::wheel(QPoint at, int notches, Qt::Orientation orientation)
{
    // One wheel notch is 120 units in Qt. With notches at -3, three events of -120 are sent; with
    // 0, none.
    const int step = notches > 0 ? 120 : -120;
    const QPoint angle = orientation == Qt::Vertical ? QPoint(0, step) : QPoint(step, 0);
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        QWheelEvent event(at, mapToGlobal(at), {}, angle, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(this, &event);
    }
}

void TestWindow::settle()
{
    const auto* pages = rootObject()->findChild<QQuickItem*>(u"pageHost"_s);
    const auto* splash = rootObject()->findChild<QQuickItem*>(u"splash"_s);
    // After a turn the window may have its new size before the root item does, so the two sizes
    // must agree before positions can be relied on.
    m_client.await(
        [&] {
            return m_client.navigator().isSettled() && !pages->property("sliding").toBool() && !splash->isVisible()
                   && rootObject()->size() == size();
        },
        u"the screen to come to rest"_s);
    grabWindow(); // Layouts are polished only when a frame is drawn.
}

void TestWindow::screenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("PAVILO_SCREENSHOTS");
    if (folder.isEmpty())
        return;

    settle();
    const auto isLoading = [](const QQuickItem& item) {
        constexpr int loading = 2;
        return item.inherits("QQuickImage") && item.property("status").toInt() == loading;
    };
    // A picture that failed to load is no longer loading, so it does not hold up the screenshot.
    m_client.await([&] { return !findShown(rootObject(), isLoading); }, u"the pictures"_s);
    QDir().mkpath(folder);
    grabWindow().save(QDir(folder).filePath(name + u".png"_s));
}

void TestWindow::screenshotBothWays(const QString& name)
{
    FakeDevice& device = m_client.fake.device;
    const bool autoOrients = device.autoOrients();
    const Device::AspectRatio aspectRatio = device.aspectRatio();
    screenshot(name);
    device.setAspectRatio(Device::AspectRatio::Any);
    device.setAutoOrients(true);
    device.setDeviceOrientation(Device::Orientation::RotatedRight);
    screenshot(name + u"-turned"_s);
    // The phone is turned upright while automatic turning is still on and any aspect ratio
    // allowed; only then do the saved settings return.
    device.setDeviceOrientation(Device::Orientation::Default);
    device.setAutoOrients(autoOrients);
    device.setAspectRatio(aspectRatio);
}

} // namespace pavilo::test
