/*
 * Both ways of starting go through one routine that cancels the pending call and schedules a
 * one-shot call on the clock; repetition comes from each call scheduling the next. The pending id
 * doubles as the active flag, with 0 for idle.
 */
#include "platform/Timer.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace pavilo {

Timer::Timer(Clock& clock, std::function<void()> onTimeout, Clock::Purpose purpose)
    : m_clock(clock)
    , m_onTimeout(std::move(onTimeout))
    , m_purpose(purpose)
{
}

Timer::~Timer()
{
    stop();
}

void Timer::start(std::chrono::milliseconds delay)
{
    arm(delay, false);
}

void Timer::startRepeating(std::chrono::milliseconds interval)
{
    arm(std::max(interval, 1ms), true);
}

void Timer::stop()
{
    if (isActive())
        m_clock.cancel(std::exchange(m_pending, 0));
}

void Timer::arm(std::chrono::milliseconds delay, bool repeating)
{
    stop();
    // The function is copied because it may destroy this timer while it runs.
    auto fire = [this, delay, repeating, onTimeout = m_onTimeout] {
        m_pending = 0;
        // Armed again before the function runs, so that a stop() inside it cancels the next round.
        if (repeating)
            arm(delay, true);
        onTimeout();
    };
    m_pending = m_clock.schedule(delay, &m_context, std::move(fire), m_purpose);
}

} // namespace pavilo
