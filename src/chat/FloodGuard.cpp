/*
 * Counts lines in fixed slices of the visit, not over a sliding window.
 */
#include "chat/FloodGuard.h"

using namespace std::chrono_literals;

namespace pavilo {

namespace {

constexpr qint64 SliceMs = 9000;
constexpr int LinesPerSlice = 5;
constexpr auto BanTime = 30s;

} // namespace

FloodGuard::FloodGuard(Clock& clock)
    : m_clock(clock)
    , m_ban(clock, [] {})
{
}

void FloodGuard::startVisit()
{
    m_visitStart = m_clock.now();
    m_chatCount = 0;
}

bool FloodGuard::admit()
{
    if (m_ban.isActive())
        return false;
    // At 8.9 s the slice is 0; at 9 s it is 1 and the count restarts, unless a ban is running.
    if (const qint64 slice = m_visitStart.msecsTo(m_clock.now()) / SliceMs; slice != m_slice) {
        m_slice = slice;
        m_chatCount = 0;
    }
    if (m_chatCount == LinesPerSlice) {
        m_ban.start(BanTime);
        return false;
    }
    ++m_chatCount;
    return true;
}

} // namespace pavilo
