/*
 * Queues sound and video packets under one lock and decides when there is enough to play. push()
 * places stamped packets on a common time scale and extends m_end; start() turns playing on,
 * setPosition() then moves the position towards m_end, and stopIfEmpty() returns to filling.
 */
#include "media/PacketBuffer.h"

#include "media/Flv.h"

using namespace std::chrono_literals;

namespace pavilo::media {

namespace {

constexpr Time headroom = 2s;
// The last packet's timestamp tells when it begins, not when it is over.
constexpr Time lastPacketLength = 100ms;

qsizetype footprint(const QByteArray& body)
{
    // With a fixed share per packet, even an empty body keeps m_bytes above zero while it is
    // queued, which stopIfEmpty() relies on.
    constexpr qsizetype bookkeeping = 128;
    return body.size() + bookkeeping;
}

// Servers stamp a decoder configuration with zero, or with anything else.
bool hasMeaningfulTimestamp(const Packet& packet)
{
    const auto carriesData = [](const auto& tag) { return tag && !tag->data.isEmpty(); };
    return packet.type == Packet::Type::Audio ? carriesData(flv::parseAudio(packet.body))
                                              : carriesData(flv::parseVideo(packet.body));
}

} // namespace

void PacketBuffer::setBufferTime(Time time)
{
    const std::scoped_lock lock(m_mutex);
    m_bufferTime = time;
}

void PacketBuffer::push(const Packet& packet)
{
    const std::scoped_lock lock(m_mutex);
    if (m_bytes > 2 * byteLimit)
        return;

    Time time = m_end.value_or(m_position);
    if (hasMeaningfulTimestamp(packet)) {
        time = m_timeline.place(packet.type, packet.timestamp);
        // Until playing starts, the position falls back to the earliest packet: sound at 1.00 s
        // followed by video at 0.96 s starts at 0.96 s.
        if (!m_playing)
            m_position = m_end ? std::min(m_position, time) : time;
        m_end = std::max(m_end.value_or(time), time);
    }
    m_bytes += footprint(packet.body);
    queueOf(packet.type).push_back({time, packet.body});
}

std::optional<TimedPacket> PacketBuffer::take(Packet::Type type)
{
    const std::scoped_lock lock(m_mutex);
    auto& queue = queueOf(type);
    if (queue.empty())
        return std::nullopt;
    TimedPacket packet = std::move(queue.front());
    queue.pop_front();
    m_bytes -= footprint(packet.body);
    return packet;
}

std::optional<Time> PacketBuffer::start()
{
    const std::scoped_lock lock(m_mutex);
    // Passing the byte limit starts playing too: the sender is asked to wait from there on, so the
    // buffer time might otherwise not be reached.
    m_playing = (m_end && length() >= m_bufferTime) || m_bytes > byteLimit;
    return m_playing ? std::optional(m_position) : std::nullopt;
}

void PacketBuffer::setPosition(Time position)
{
    const std::scoped_lock lock(m_mutex);
    m_position = position;
}

bool PacketBuffer::stopIfEmpty()
{
    const std::scoped_lock lock(m_mutex);
    // With both queues empty and the end at 5.00 s, a position of 5.05 s gives a length of -50 ms
    // and goes on playing; at 5.10 s it stops.
    if (m_bytes > 0 || (m_end && length() > -lastPacketLength))
        return false;
    m_playing = false;
    m_end.reset();
    return true;
}

bool PacketBuffer::isPlaying() const
{
    const std::scoped_lock lock(m_mutex);
    return m_playing;
}

bool PacketBuffer::isCongested() const
{
    const std::scoped_lock lock(m_mutex);
    return m_bytes > byteLimit || length() > m_bufferTime + headroom;
}

Time PacketBuffer::position() const
{
    const std::scoped_lock lock(m_mutex);
    return m_position;
}

} // namespace pavilo::media
