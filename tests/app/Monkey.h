#pragma once

#include <QHash>
#include <QRandomGenerator>
#include <QRect>

class QQuickItem;

namespace pavilo::test {

class TestClient;
class TestWindow;

/// A user with no plan. QT_LOGGING_RULES=pavilo.monkey.debug=true shows what it does.
class Monkey {
public:
    explicit Monkey(quint32 seed);

    /// One tap, drag, key, text, turn of the phone or the like.
    void act(TestClient& client, TestWindow& window);

    int below(int limit) { return m_random.bounded(limit); }
    QString anyText();

private:
    void tap();
    void doubleTap();
    void tapAnywhere();
    void drag();
    void scroll();
    void pressKey();
    void type();
    void goBack();
    void turn();
    void toggleSoftKeyboard();
    void letTimePass();
    void leaveAndReturn();

    QPoint anyPoint(const QRect& area);
    QPoint anyControl();

    QRandomGenerator m_random;
    QHash<QString, int> m_taps;
    TestClient* m_client = nullptr;
    TestWindow* m_window = nullptr;
};

} // namespace pavilo::test
