#pragma once

#include "platform/Clock.h"
#include "rtmp/Scheduler.h"

namespace pavilo {

/// Runs an RTMP connection's time-outs on the client's clock.
inline rtmp::Scheduler deadlinesOn(Clock& clock)
{
    return [&clock](std::chrono::milliseconds delay, QObject* context, std::function<void()> action) {
        clock.schedule(delay, context, std::move(action), Clock::Purpose::Deadline);
    };
}

/// The same clock's time, for a connection that pings a silent server.
inline rtmp::Now timeOn(const Clock& clock)
{
    return [&clock] { return std::chrono::milliseconds(clock.now().toMSecsSinceEpoch()); };
}

} // namespace pavilo
