/*
 * Checks timers on simulated time and the system clock on real time. A FakeClock moves only when
 * the test tells it to, so exact moments can be compared; the SystemClock test has to wait for
 * events and compares only what fired and in which order.
 */
#include "platform/Timer.h"

#include "desktop/SystemClock.h"
#include "support/FakeClock.h"
#include "support/Wait.h"

using namespace std::chrono_literals;

namespace pavilo::test {
namespace {

TEST(Timer, RestartsRepeatsAndStops)
{
    FakeClock clock;
    const QDateTime start = clock.now();
    std::vector<qint64> fired;
    Timer timer(clock, [&] { fired.push_back(start.msecsTo(clock.now())); });

    timer.start(100ms);
    clock.advance(60ms);
    // Starting again replaces the first run, so the timer fires at 60 + 100 = 160 and not at 100.
    timer.start(100ms);
    clock.advance(940ms);
    EXPECT_FALSE(timer.isActive());

    // Starts at 1000 and fires at 2000 and 3000. It is stopped at 3500, so 4000 never comes.
    timer.startRepeating(1s);
    clock.advance(2500ms);
    EXPECT_TRUE(timer.isActive());
    timer.stop();
    clock.advance(1min);
    EXPECT_THAT(fired, testing::ElementsAre(160, 2000, 3000));
}

TEST(Timer, MayBeDestroyedByItsOwnFunction)
{
    FakeClock clock;
    int fired = 0;
    std::unique_ptr<Timer> timer;
    timer = std::make_unique<Timer>(clock, [&] {
        // Destroys the timer while its function runs. The next line still uses a capture, so the
        // function has to outlive the timer until it returns.
        timer.reset();
        ++fired;
    });
    timer->startRepeating(1s);
    clock.advance(1min);
    EXPECT_EQ(fired, 1);
}

TEST(Timer, VirtualTimeSkipsOverDeadlines)
{
    FakeClock clock;
    int fired = 0;
    Timer deadline(
        clock, [&] { ++fired; }, Clock::Purpose::Deadline);
    deadline.startRepeating(15s);
    // Ordinary time passes a deadline by without firing it; only expireDeadlines() does that, and
    // just once.
    clock.advance(5min);
    EXPECT_EQ(fired, 0);
    clock.expireDeadlines();
    EXPECT_EQ(fired, 1);
}

TEST(SystemClock, FiresOnceUnlessCancelledOrOrphaned)
{
    SystemClock clock;
    QObject context;
    std::string fired;
    {
        QObject gone;
        clock.schedule(0ms, &gone, [&] { fired += "orphan "; });
    }
    clock.cancel(clock.schedule(0ms, &context, [&] { fired += "cancelled "; }));
    // 60 days are 5,184,000,000 ms, more than a 32-bit int holds, and must not wrap round into a
    // short delay.
    clock.schedule(24h * 60, &context, [&] { fired += "overflowed "; });
    clock.schedule(-1ms, &context, [&] {
        fired += "first ";
        clock.schedule(
            20ms, &context, [&] { fired += "last"; }, Clock::Purpose::Deadline);
    });

    // Even a delay of zero or less waits for the event loop.
    EXPECT_EQ(fired, "");
    // The last function is scheduled 20 ms after the first, which gives the orphaned and the
    // cancelled ones time to show up if they were still alive.
    ASSERT_EVENTUALLY(fired.ends_with("last"));
    EXPECT_EQ(fired, "first last");
}

} // namespace
} // namespace pavilo::test
