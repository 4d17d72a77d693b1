/*
 * Reads sound from the source on a worker, resting 20 ms between reads, and posts it to m_sounds,
 * whose callback emits captured().
 */
#include "media/Microphone.h"

#include "media/Worker.h"

using namespace std::chrono_literals;

namespace pavilo::media {

namespace {

constexpr Time period = 20ms;
constexpr Time longestBacklog = 2s;
constexpr SoundFormat format = SoundSource::format;

} // namespace

Microphone::Microphone(std::unique_ptr<SoundSource> source)
    : m_source(std::move(source))
    , m_sounds(longestBacklog / period, [this](const Sound& sound) { emit captured(sound); })
{
}

Microphone::~Microphone()
{
    close();
}

void Microphone::open()
{
    if (isOpen())
        return;
    m_samplesAsked = 0;
    m_worker = std::make_unique<Worker>(
        "microphone", [this, opened = systemTime()] { return capture(systemTime() - opened); },
        [this] { m_source->close(); });
}

void Microphone::close()
{
    m_worker.reset();
    m_sounds.clear();
}

Time Microphone::capture(Time elapsed)
{
    const Time now = systemTime();
    const qsizetype asked = format.samplesIn(elapsed);
    // After 20 ms and then 45 ms, the second call asks for 25 ms' worth: counting from the opening
    // keeps late wake-ups from adding up. What exceeds the 2 s limit is skipped, not asked for
    // later.
    const qsizetype due = asked - std::exchange(m_samplesAsked, asked);
    Samples samples = m_source->read(std::min(due, format.samplesIn(longestBacklog)));
    // The time counts back from now to the first sample. It is worked out before samples is moved
    // from, as braced initialisers run in order.
    if (!samples.isEmpty())
        m_sounds.post({.time = now - format.duration(samples.size()), .samples = std::move(samples)});
    return period;
}

} // namespace pavilo::media
