#pragma once

#include <chrono>

namespace pavilo::media {

/// A length of time, a place in a stream, or a reading of the system clock.
using Time = std::chrono::microseconds;

inline Time systemTime()
{
    return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now().time_since_epoch());
}

/// How long \a count frames or samples last at \a rate a second.
constexpr Time durationOf(long long count, int rate)
{
    return Time(count * Time::period::den / rate);
}

/// How many whole frames or samples fit into \a duration at \a rate a second.
constexpr long long countIn(Time duration, int rate)
{
    return duration.count() * rate / Time::period::den;
}

} // namespace pavilo::media
