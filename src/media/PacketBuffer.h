// The buffer time comes from the caller: a viewer's player asks for 2 s to start and 15 s once playing.
#pragma once

#include "media/Timeline.h"

#include <deque>
#include <mutex>

namespace pavilo::media {

struct TimedPacket {
    Time time{};
    QByteArray body;
};

/// The compressed packets between the network and the decoders, and the rule for when they play. Thread-safe.
class PacketBuffer {
public:
    /// The buffer is congested from here on, and drops what arrives at twice as much.
    static constexpr qsizetype byteLimit = 24 * 1024 * 1024;

    void setBufferTime(Time time);
    void push(const Packet& packet);
    std::optional<TimedPacket> take(Packet::Type type);

    /// Starts playing if the buffer has filled, and tells from where.
    std::optional<Time> start();
    void setPosition(Time position);
    /// Goes back to filling if everything has been played.
    bool stopIfEmpty();

    bool isPlaying() const;
    /// It holds well more than the buffer time, so the sender should wait.
    bool isCongested() const;
    Time position() const;

private:
    std::deque<TimedPacket>& queueOf(Packet::Type type) { return type == Packet::Type::Audio ? m_audio : m_video; }
    Time length() const { return m_end.value_or(m_position) - m_position; }

    mutable std::mutex m_mutex;
    Timeline m_timeline;
    std::deque<TimedPacket> m_audio;
    std::deque<TimedPacket> m_video;
    qsizetype m_bytes = 0;
    Time m_bufferTime{};
    Time m_position{};
    std::optional<Time> m_end; ///< of what has arrived since the buffer was last empty
    bool m_playing = false;
};

} // namespace pavilo::media
