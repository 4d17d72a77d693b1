/*
 * Links the owner of a stream to the playback worker. Packets go into m_buffer, the worker runs
 * the engine's step() over it, and pictures and playing changes come back through the two
 * handovers to be emitted as signals.
 */
#include "media/Playback.h"

#include "media/PlaybackEngine.h"
#include "media/Worker.h"

using namespace std::chrono_literals;

namespace pavilo::media {

// The worker's functions use the engine, which uses the buffer and the handovers. m_worker is
// therefore declared last, built when all of these exist and destroyed before them.
Playback::Playback(std::unique_ptr<Speaker> speaker)
    : m_frames(1, [this](const Picture& picture) { emit frameReady(picture); })
    , m_playingChanges(8, [this](bool playing) { emit playing ? bufferFull() : bufferEmpty(); })
    , m_engine(std::make_unique<PlaybackEngine>(
          m_buffer, std::move(speaker),
          PlaybackEngine::Outputs{.picture = [this](Picture picture) { m_frames.post(std::move(picture)); },
                                  .playing = [this](bool playing) { m_playingChanges.post(playing); }}))
    , m_worker(std::make_unique<Worker>(
          "playback", [this] { return m_engine->step(); }, [this] { m_engine->finish(); }))
{
    m_congestionWatch.setInterval(100ms);
    connect(&m_congestionWatch, &QTimer::timeout, this, &Playback::checkCongestion);
}

// Defined here because unique_ptr needs the full types of PlaybackEngine and Worker to delete
// them.
Playback::~Playback() = default;

void Playback::push(const Packet& packet)
{
    m_buffer.push(packet);
    // While playing, the worker keeps its own time.
    if (!m_buffer.isPlaying())
        m_worker->wake();
    checkCongestion();
}

void Playback::setBufferTime(Time time)
{
    m_buffer.setBufferTime(time);
    // A lower buffer time may be met already.
    m_worker->wake();
}

void Playback::setVolume(double volume)
{
    m_engine->setVolume(std::clamp(volume, 0.0, 1.0));
}

void Playback::setVideoFramesWanted(bool wanted)
{
    m_engine->setVideoFramesWanted(wanted);
}

// The timer's running state doubles as the congestion flag, so the signal comes just on a change.
// The timer is needed because the worker empties the buffer: once the owner stops reading, no
// push() would notice the end.
void Playback::checkCongestion()
{
    const bool congested = m_buffer.isCongested();
    if (congested == m_congestionWatch.isActive())
        return;
    if (congested)
        m_congestionWatch.start();
    else
        m_congestionWatch.stop();
    emit congestionChanged(congested);
}

} // namespace pavilo::media
