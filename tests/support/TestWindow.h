#pragma once

#include "app/MainWindow.h"

#include <QQuickItem>

namespace pavilo::test {

class TestClient;

/// The client's real window, driven by real input events. Any QML warning fails the test.
///
/// Items are found by object name, or failing that by their `text`, among those that show; while a popup is open,
/// only in the topmost. The functions that need an item wait for it, and throw when they give up.
class TestWindow : public MainWindow {
public:
    /// A smaller window has the same layout, and costs less to draw.
    explicit TestWindow(TestClient& client, qreal scale = 1);

    /// An open drop-down list, the topmost popup, or else the whole screen.
    QQuickItem& front();
    /// Null when there is none now.
    QQuickItem* find(const QString& name);
    QQuickItem& await(const QString& name);

    void click(const QString& name);
    void click(QQuickItem& item);
    /// Any text, Hangul too, into the item that has the keyboard.
    void type(const QString& text);
    /// Ctrl+R turns the phone, as it does a desktop's window: when the screen may follow, and otherwise not at all.
    void press(QKeyCombination keys);
    /// Turns the mouse wheel over \a at, an event for each notch; a positive count rolls it away from the user.
    /// Horizontal: sideways, as a tilted wheel or a swipe on a touchpad turns it.
    void wheel(QPoint at, int notches, Qt::Orientation orientation = Qt::Vertical);

    /// Waits until the splash and the slide between pages are over and the layout is drawn.
    void settle();
    /// Saves NAME.png into the folder PAVILO_SCREENSHOTS, once the pictures have loaded. Does nothing without one.
    void screenshot(const QString& name);
    /// The same upright, then as NAME-turned.png with the phone on its side, which is then turned back.
    void screenshotBothWays(const QString& name);

    /// For a test whose servers name pictures that do not exist.
    bool picturesMayFail = false;

protected:
    bool event(QEvent* event) override;

private:
    void takeKeyboard();
    void fitOrientation();

    TestClient& m_client;
    qreal m_scale;
};

} // namespace pavilo::test
