#include "media/PlaybackEngine.h"

#include "media/Worker.h"

using namespace std::chrono_literals;

namespace pavilo::media {

namespace {

constexpr size_t picturesAhead = 3;
constexpr Time longestRest = 40ms;
// Showing a picture this early saves waking up twice for it.
constexpr Time earliness = 4ms;
constexpr Time hopelesslyLate = 1s;

Time timeOf(const Picture& picture)
{
    return Time(picture.startTime());
}

} // namespace

PlaybackEngine::PlaybackEngine(PacketBuffer& buffer, std::unique_ptr<Speaker> speaker, Outputs outputs)
    : m_buffer(buffer)
    , m_outputs(std::move(outputs))
    , m_sound(buffer, std::move(speaker))
{
}

Time PlaybackEngine::step()
{
    if (!m_buffer.isPlaying() && !start())
        return decodeAhead(m_buffer.position()) ? 0us : Worker::untilWoken;

    const Time now = readClock();
    present(now);
    m_buffer.setPosition(now);
    m_sound.feed(now, m_volume);
    if (decodeAhead(now))
        return 0us;
    if (!m_pictures.empty())
        return std::min(timeOf(m_pictures.front()) - (systemTime() + m_clockOffset), longestRest);

    if (m_buffer.stopIfEmpty()) {
        m_sound.stop();
        m_outputs.playing(false);
    }
    return longestRest;
}

bool PlaybackEngine::start()
{
    const auto position = m_buffer.start();
    if (!position)
        return false;
    m_clockOffset = *position - systemTime();
    m_outputs.playing(true);
    return true;
}

Time PlaybackEngine::readClock()
{
    if (const auto heard = m_sound.position())
        m_clockOffset = *heard - systemTime();
    return systemTime() + m_clockOffset;
}

void PlaybackEngine::present(Time now)
{
    // The very first picture does not wait for the speaker to start.
    Picture due;
    while (!m_pictures.empty() && (!m_shownAny || timeOf(m_pictures.front()) <= now + earliness)) {
        due = std::move(m_pictures.front());
        m_pictures.pop_front();
        m_shownAny = true;
    }
    if (!due.isValid())
        return;
    // Converted only now, so that a picture that comes too late to be shown costs nothing more.
    if (m_videoFramesWanted) {
        QVideoFrame frame = m_converter.convert(due.frame());
        frame.setStartTime(due.startTime());
        due.setVideoFrame(frame);
    }
    m_outputs.picture(std::move(due));
}

// One packet at a time, so that the speaker is never kept waiting. Tells whether there may be more to do.
bool PlaybackEngine::decodeAhead(Time now)
{
    if (m_pictures.size() >= picturesAhead)
        return false;
    const auto packet = m_buffer.take(Packet::Type::Video);
    if (!packet)
        return false;
    if (packet->time < now - hopelesslyLate)
        m_decoder.skipToKeyFrame();
    m_decoder.decode(*packet, m_pictures);
    return m_pictures.size() < picturesAhead;
}

} // namespace pavilo::media
