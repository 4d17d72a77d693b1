/*
 * Turns the commands that arrive on standard input into actions on the client, and answers each
 * under its own name once it is done. Live list commands first wait for the screen they need, then
 * act through the navigator, the QML items or synthetic mouse events. Order matters: "aim" stores
 * the point that "tap" clicks, "tap" gives the frame watch its video, and "check-lines" creates
 * the checker that "lines" reads.
 */
#include "bench/subjects/Driver.h"

#include "app/MainWindow.h"
#include "app/PAVILO_ANDROID.h"
#include "bench/subjects/Remote.h"
#include "lists/LiveListPage.h"
#include "room/BroadcastingViewPage.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::bench {

Driver::Driver(PAVILO_ANDROID& client, MainWindow* window)
    : m_client(client)
    , m_window(window)
{
    // FrameWatch calls this back on the render thread, so isRowShown() and what it calls must only
    // read.
    if (window)
        m_frames.emplace(*window, [this] { return isRowShown(); });
    remote::listen(this, std::bind_front(&Driver::obey, this));
}

void Driver::obey(const QString& command, const QString& argument)
{
    QJsonObject answer;
    if (command == u"aim") {
        aim(argument);
    } else if (command == u"tap") {
        tap();
    } else if (command == u"host") {
        host(argument);
    } else if (command == u"settings") {
        openSettings();
    } else if (command == u"flashes") {
        m_frames->reportFlashes();
    } else if (command == u"frames") {
        answer = {{u"drawn"_s, m_frames->framesDrawn()}, {u"pictures"_s, m_frames->picturesShown()}};
    } else if (command == u"check-lines") {
        // The checker starts from zero and sees only lines inserted from here on, so it has to be
        // in place before the numbered ones are sent.
        waitFor(u"the chat"_s, [this] { return room()->chatComponent()->lines()->rowCount() > 0; });
        m_lines.emplace(*room()->chatComponent());
    } else if (command == u"lines") {
        awaitLine(argument.toInt());
        answer = {{u"faults"_s, m_lines->faults(argument.toInt())}};
    }
    remote::report(command, answer);
}

void Driver::aim(const QString& code)
{
    constexpr int contain = 4; // ListView.Contain
    const int row = awaitRowOf(code);
    pause(1s);
    // Scrolling comes before the lookup below, because itemAtIndex gives null for a row that has
    // no delegate.
    QMetaObject::invokeMethod(item(u"rows"_s), "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, contain));
    pause(500ms);
    m_target = rowItem(row)->mapToScene(rowItem(row)->boundingRect().center());
}

void Driver::tap()
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The last button argument is the state after the event, so the release says that no
        // button is down.
        QMouseEvent event(type, m_target, m_window->mapToGlobal(m_target), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QCoreApplication::sendEvent(m_window, &event);
    }
    // The room's picture, as the software renderer draws it.
    const auto video = [this]() -> SoftwareVideoOutput* {
        // The window may hold several outputs; the right one is that which draws the room's own
        // player. Until the room page is up the player is null and nothing matches, so the wait
        // goes on.
        const Player* player = room() ? room()->video()->player() : nullptr;
        for (auto* output : m_window->rootObject()->findChildren<SoftwareVideoOutput*>()) {
            if (player && output->player() == player)
                return output;
        }
        return nullptr;
    };
    waitFor(u"the room"_s, video);
    m_frames->watch(video());
}

void Driver::host(const QString& code)
{
    const int row = awaitRowOf(code);
    // The channel is set before the chat component is made from the same services. No room page is
    // opened here; the component is the driver's child and so stays after the command is answered.
    m_client.services().holders.channel_now_data = liveList()->rows()->at(row)->channelObj;
    auto* chat = new ChattingComponent(m_client.services(), this);
    chat->attach();
    waitFor(u"the chat"_s, [chat] { return chat->lines()->rowCount() > 0; });
}

void Driver::openSettings()
{
    waitFor(u"the live list"_s, [this] { return isRowShown(); });
    m_client.navigator().selectTab(Tab::Settings);
    waitFor(u"the settings"_s, [this] { return m_client.navigator().page()->inherits("pavilo::SettingPage"); });
}

// Gives up once nothing more comes: the line is then lost.
void Driver::awaitLine(int number)
{
    // Looks every three seconds for as long as the number still rises. Waiting for 100 with 40
    // seen, it goes on if 70 is there at the next look and stops if it is still 40. A number
    // already reached costs no wait.
    for (int seen = -1; seen != m_lines->lastNumber() && m_lines->lastNumber() < number; pause(3s))
        seen = m_lines->lastNumber();
}

int Driver::awaitRowOf(const QString& code)
{
    int row = 0;
    waitFor(u"channel "_s + code, [&] {
        // While another page is up there is no list, which counts as an empty one, so the wait
        // goes on. The row is valid only once the code has been found.
        const QList<LiveRow> rows = liveList() ? liveList()->rows()->rows() : QList<LiveRow>();
        const auto found = std::ranges::find(rows, code, [](const LiveRow& each) { return each.channelObj.idx; });
        row = int(found - rows.begin());
        return found != rows.end();
    });
    return row;
}

// A banner is not a list row, and neither is what the splash screen still hides.
bool Driver::isRowShown() const
{
    const LiveRow* top = liveList() ? liveList()->rows()->at(0) : nullptr;
    // With a banner at row 0, the first real row is row 1. The splash need not be gone: any
    // opacity below 1 lets the list show through.
    return top && rowItem(top->banner ? 1 : 0) && item(u"splash"_s)->opacity() < 1;
}

QQuickItem* Driver::rowItem(int row) const
{
    QQuickItem* delegate = nullptr;
    if (QQuickItem* list = item(u"rows"_s)) {
        // The direct call runs on the calling thread. FrameWatch gets here from the render thread
        // while the UI thread is blocked, so a call queued to that thread could not be answered.
        QMetaObject::invokeMethod(list, "itemAtIndex", Qt::DirectConnection, Q_RETURN_ARG(QQuickItem*, delegate),
                                  Q_ARG(int, row));
    }
    return delegate;
}

QQuickItem* Driver::item(const QString& name) const
{
    return m_window->rootObject()->findChild<QQuickItem*>(name);
}

LiveList* Driver::liveList() const
{
    auto* page = qobject_cast<LiveListPage*>(m_client.navigator().page());
    return page ? page->list() : nullptr;
}

BroadcastingViewPage* Driver::room() const
{
    return qobject_cast<BroadcastingViewPage*>(m_client.navigator().page());
}

} // namespace pavilo::bench
