#pragma once

#include "media/Packet.h"
#include "media/Time.h"

#include <optional>

namespace pavilo::media {

/// Places the timestamps of both tracks on one line that starts at zero and neither wraps nor leaps.
class Timeline {
public:
    Time place(Packet::Type type, quint32 timestamp);

private:
    struct Mark {
        quint32 timestamp;
        Time time;
    };

    static std::optional<Time> follow(const std::optional<Mark>& mark, quint32 timestamp);

    std::optional<Mark> m_audio;
    std::optional<Mark> m_video;
    Time m_latest{};
};

} // namespace pavilo::media
