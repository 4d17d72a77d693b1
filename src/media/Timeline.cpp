#include "media/Timeline.h"

using namespace std::chrono_literals;

namespace pavilo::media {

Time Timeline::place(Packet::Type type, quint32 timestamp)
{
    auto& own = type == Packet::Type::Audio ? m_audio : m_video;
    const auto& other = type == Packet::Type::Audio ? m_video : m_audio;

    // A track that starts, returns from a pause or leaps second takes its place from the other, which keeps the two
    // in step. The track that leaps first just carries on.
    const Time time = follow(own, timestamp).value_or(follow(other, timestamp).value_or(m_latest));
    own = {timestamp, time};
    m_latest = std::max(m_latest, time);
    return time;
}

std::optional<Time> Timeline::follow(const std::optional<Mark>& mark, quint32 timestamp)
{
    constexpr auto longestStepBack = 1s;
    constexpr auto longestStep = 5s;
    if (!mark)
        return std::nullopt;
    const std::chrono::milliseconds step(qint32(timestamp - mark->timestamp));
    if (step < -longestStepBack || step > longestStep)
        return std::nullopt;
    return mark->time + step;
}

} // namespace pavilo::media
