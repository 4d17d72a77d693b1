/*
 * Gives each scheduled call a Qt timer of its own and runs it once from the event loop. Entries
 * are keyed by the timer id that the event carries, so cancelling has to search for the clock's
 * own id.
 */
#include "desktop/SystemClock.h"

#include <QTimerEvent>

#include <algorithm>

namespace pavilo {

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::add(Id id, std::chrono::milliseconds delay, QObject* context, std::function<void()> function, Purpose)
{
    // Qt's timer takes an int: a delay of -5 ms becomes 0, and one above 2147483647 ms, about 24.8
    // days, is cut to that.
    const auto interval = static_cast<int>(std::clamp<qint64>(delay.count(), 0, std::numeric_limits<int>::max()));
    m_calls.emplace(startTimer(interval, Qt::PreciseTimer), Call{id, context, std::move(function)});
}

void SystemClock::cancel(Id id)
{
    const auto found = std::ranges::find(m_calls, id, [](const auto& entry) { return entry.second.id; });
    if (found == m_calls.end())
        return;
    killTimer(found->first);
    // Taken out before it is destroyed, since what the function captured may cancel other calls.
    m_calls.extract(found);
}

void SystemClock::timerEvent(QTimerEvent* event)
{
    killTimer(event->timerId());
    // Out of the map before it runs, so that the function may schedule or cancel calls, even its
    // own id.
    const auto call = m_calls.extract(event->timerId());
    if (call && call.mapped().context)
        call.mapped().function();
}

} // namespace pavilo
