/*
 * The single-shot timer doubles as the cooldown: requests made while it runs only set a flag,
 * which its timeout turns into one update.
 */
#include "chat/Pace.h"

namespace pavilo {

Pace::Pace(std::chrono::milliseconds interval, std::function<void()> update)
{
    m_timer.setSingleShot(true);
    m_timer.callOnTimeout([this, interval, update = std::move(update)] {
        if (std::exchange(m_wanted, false)) {
            // Restarted before the update, so that a request made by the update itself waits out
            // the interval too.
            m_timer.start(interval);
            update();
        }
    });
}

void Pace::request()
{
    m_wanted = true;
    if (!m_timer.isActive())
        m_timer.start(0);
}

} // namespace pavilo
