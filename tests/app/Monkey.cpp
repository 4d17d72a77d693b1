/*
 * Uses the client at random, as an impatient person might: tapping, dragging, typing, turning the
 * device and letting time pass. Each call of act() draws one habit by weight and runs it on the
 * client and window given to it. Taps go to controls found by walking the item tree, with those
 * tapped less often preferred. The draws come from a generator seeded in the constructor.
 */
#include "Monkey.h"

#include "support/TestClient.h"
#include "support/TestWindow.h"

#include <QLoggingCategory>
#include <QTest>

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

// The threshold hides the debug lines below until the category is enabled for them.
Q_LOGGING_CATEGORY(trail, "pavilo.monkey", QtInfoMsg)

struct Control {
    // Type and object name together, which is also the key for counting taps. Controls that share
    // both share one count.
    QString name;
    QRect area;
};

void collectControls(QQuickItem& item, QRectF clip, QList<Control>& controls)
{
    if (!item.isVisible() || !item.isEnabled())
        return;
    // Only the part inside the clip counts, so a row scrolled out of its list is not offered.
    const QRectF area = item.mapRectToScene({{}, item.size()}) & clip;
    // Compared by class name, which needs no private Qt headers.
    const bool takesTaps = item.inherits("QQuickAbstractButton") || item.inherits("QQuickMouseArea")
                           || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")
                           || item.inherits("QQuickSlider");
    if (takesTaps && !area.toRect().isEmpty()) {
        // Cuts off the suffix that QML adds to its types: TabButton_QMLTYPE_12 becomes TabButton.
        const QString type = QString::fromLatin1(item.metaObject()->className()).section(u'_', 0, 0);
        controls.append({type + u' ' + item.objectName(), area.toRect()});
    }
    // Children may reach beyond an item that doesn't clip, so it hands on the clip it was given
    // and not its own area.
    for (QQuickItem* child : item.childItems())
        collectControls(*child, item.clip() ? area : clip, controls);
}

} // namespace

Monkey::Monkey(quint32 seed)
    : m_random(seed)
{
}

void Monkey::act(TestClient& client, TestWindow& window)
{
    struct Habit {
        int percent;
        const char* name;
        void (Monkey::*action)();
    };
    // The shares must add up to 100, or the draw in the loop below could run past the end.
    static constexpr Habit habits[] = {
        {50, "tap", &Monkey::tap},
        {4, "double tap", &Monkey::doubleTap},
        {7, "tap anywhere", &Monkey::tapAnywhere},
        {6, "drag", &Monkey::drag},
        {2, "wheel", &Monkey::scroll},
        {7, "key", &Monkey::pressKey},
        {7, "text", &Monkey::type},
        {4, "back", &Monkey::goBack},
        {4, "turn", &Monkey::turn},
        {2, "soft keyboard", &Monkey::toggleSoftKeyboard},
        {6, "time", &Monkey::letTimePass},
        {1, "background", &Monkey::leaveAndReturn},
    };
    m_client = &client;
    m_window = &window;

    const Habit* habit = habits;
    // A draw of 56 loses 50 for the tap and 4 for the double tap; the 2 left is below 7, so it is
    // a tap anywhere.
    for (int dice = below(100); dice >= habit->percent; ++habit)
        dice -= habit->percent;
    // Logged before the action, so that a crash leaves its cause as the last line.
    qCDebug(trail) << habit->name;
    (this->*habit->action)();
    processEvents();
}

// Others strain the fields: a number too large for 64 bits, blanks, markup with a placeholder, a
// character of two UTF-16 units beside a change of writing direction, and a very long word.
QString Monkey::anyText()
{
    // Some are what a field asks for, so that the forms are passed as well as refused.
    static const QStringList texts{
        u"1"_s,
        u"10"_s,
        u"0"_s,
        u"-7"_s,
        u"99999999999999999999"_s,
        u"19900101"_s,
        u"홍길동"_s,
        u"01012345678"_s,
        u"  "_s,
        u"<img src='x'>%1&\"\\"_s,
        u"😀\u202eא"_s,
        seed::Viewer,
        seed::Password,
        seed::RoomPassword,
        seed::VerificationNumber,
        QString(120, u'뷁'),
    };
    return texts[below(int(texts.size()))];
}

void Monkey::tap()
{
    QTest::mouseClick(m_window, Qt::LeftButton, {}, anyControl());
}

void Monkey::doubleTap()
{
    QTest::mouseDClick(m_window, Qt::LeftButton, {}, anyControl());
}

void Monkey::tapAnywhere()
{
    QTest::mouseClick(m_window, Qt::LeftButton, {}, anyPoint({{}, m_window->size()}));
}

void Monkey::drag()
{
    const QPoint from = anyControl();
    const QPoint to = anyPoint({{}, m_window->size()});
    constexpr int steps = 5;
    QTest::mousePress(m_window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(m_window, from + (to - from) * step / steps);
    // The screen may change under the finger.
    if (below(4) == 0)
        below(2) ? goBack() : letTimePass();
    // If the target no longer lies in the window, the intersection is empty and the release falls
    // on the top left corner.
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, anyPoint(QRect(to, to) & QRect({}, m_window->size())));
}

void Monkey::scroll()
{
    const QPoint at = anyPoint({{}, m_window->size()});
    // From five notches one way to five the other, at 120 units a notch; a draw of 5 gives no
    // movement.
    QWheelEvent wheel(at, m_window->mapToGlobal(at), {}, {0, 120 * (below(11) - 5)}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_window, &wheel);
}

void Monkey::pressKey()
{
    static constexpr Qt::Key keys[] = {Qt::Key_Return,    Qt::Key_Return, Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Space,
                                       Qt::Key_Backspace, Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,      Qt::Key_Down};
    m_window->press(keys[below(std::size(keys))]);
}

void Monkey::type()
{
    m_window->type(anyText());
    if (below(2))
        m_window->press(Qt::Key_Return);
}

void Monkey::goBack()
{
    m_window->press(Qt::Key_Escape);
}

void Monkey::turn()
{
    // Relies on the orientations having the values 0 to 3.
    m_client->fake.device.setDeviceOrientation(static_cast<Device::Orientation>(below(4)));
}

void Monkey::toggleSoftKeyboard()
{
    FakeDevice& device = m_client->fake.device;
    device.setSoftKeyboardHeight(below(2) ? 0 : 600);
}

void Monkey::letTimePass()
{
    static constexpr int spans[] = {100, 1000, 5000, 61000};
    m_client->fake.clock.advance(spans[below(std::size(spans))]);
}

void Monkey::leaveAndReturn()
{
    m_client->fake.device.setActive(false);
    // Half the time the client comes back at once, with no turn of the event loop in between.
    // Either way it ends up active for the next habit.
    if (below(2)) {
        processEvents();
        letTimePass();
    }
    m_client->fake.device.setActive(true);
}

QPoint Monkey::anyPoint(const QRect& area)
{
    // An empty area counts as one pixel, which gives its top left corner.
    return area.topLeft() + QPoint(below(std::max(1, area.width())), below(std::max(1, area.height())));
}

// The less tapped of two, or else the rows of the lists and the tab bar would get nearly every tap.
QPoint Monkey::anyControl()
{
    const QRect screen({}, m_window->size());
    QList<Control> controls;
    collectControls(m_window->front(), screen, controls);
    if (controls.isEmpty())
        return anyPoint(screen);

    const Control& one = controls[below(int(controls.size()))];
    const Control& other = controls[below(int(controls.size()))];
    // A name not tapped yet counts as 0, and a tie goes to the first. Both draws may hit the same
    // control.
    const Control& chosen = m_taps.value(one.name) <= m_taps.value(other.name) ? one : other;
    ++m_taps[chosen.name];
    qCDebug(trail) << "  on" << chosen.name << chosen.area;
    return anyPoint(chosen.area);
}

} // namespace pavilo::test
