/*
 * Keeps scheduled calls sorted by due time and fires them when the test moves the time or expires
 * deadlines. The public functions differ in the condition they hand to fireFirst(), which they
 * repeat until nothing matches, so calls added or cancelled by a fired function are taken into
 * account.
 */
#include "support/FakeClock.h"

#include <algorithm>

namespace pavilo::test {

void FakeClock::add(Id id, std::chrono::milliseconds delay, QObject* context, std::function<void()> function,
                    Purpose purpose)
{
    const auto due = m_elapsed + delay;
    // The upper bound puts a call behind others due at the same time, so ties fire in the order
    // they were added.
    m_calls.insert(std::ranges::upper_bound(m_calls, due, {}, &Call::due),
                   {id, due, context, std::move(function), purpose});
    m_newest = id;
}

void FakeClock::cancel(Id id)
{
    std::erase_if(m_calls, [id](const Call& call) { return call.id == id; });
}

void FakeClock::advance(std::chrono::milliseconds span)
{
    const auto end = m_elapsed + span;
    // From 0, an advance by 30 fires a delay due at 10; if that adds another of 10, it is due at
    // 20 and fires too.
    while (fireFirst([end](const Call& call) { return call.purpose == Purpose::Delay && call.due <= end; })) { }
    m_elapsed = end;
}

void FakeClock::advanceWithDeadlines(std::chrono::milliseconds span)
{
    advance(span);
    // This takes either purpose, so a delay of zero set by a deadline's function fires as well.
    while (fireFirst([this](const Call& call) { return call.due <= m_elapsed; })) { }
}

void FakeClock::expireDeadlines()
{
    // Remembered first, so that a deadline which sets itself anew is not fired again without end.
    // This relies on ids that grow.
    const Id newest = m_newest;
    while (fireFirst([newest](const Call& call) { return call.purpose == Purpose::Deadline && call.id <= newest; })) { }
}

int FakeClock::pending(Purpose purpose) const
{
    return static_cast<int>(std::ranges::count_if(
        m_calls, [purpose](const Call& call) { return call.context && call.purpose == purpose; }));
}

bool FakeClock::fireFirst(const std::function<bool(const Call&)>& wanted)
{
    const auto found = std::ranges::find_if(m_calls, wanted);
    if (found == m_calls.end())
        return false;

    const Call call = std::move(*found);
    // Removed before it runs, as the function may itself add or cancel calls and so change the
    // vector.
    m_calls.erase(found);
    // The function sees its own due time as now; an overdue call never turns the time back.
    if (call.purpose == Purpose::Delay)
        m_elapsed = std::max(m_elapsed, call.due);
    // A call whose context is gone is dropped, but still counts as handled, so the caller's loop
    // goes on.
    if (call.context)
        call.function();
    return true;
}

} // namespace pavilo::test
