/*
 * Takes audio packets from the buffer, decodes them and writes them to the speaker, with silence
 * in the gaps. Each piece written leaves a mark that pairs its place in the speaker's output with
 * its moment in the stream, and position() reads the marks to turn played time into stream time.
 * The marks also tell whether the speaker is open, so stop() closes it and clears them together.
 */
#include "media/SoundTrack.h"

using namespace std::chrono_literals;

namespace pavilo::media {

namespace {

// Timestamps are rough. Within this, sound is written without a break and the picture adapts to it.
constexpr Time tolerance = 80ms;
// Silence takes the place of sound that may still arrive, so no more is written than keeps the speaker running.
constexpr Time leastQueued = 120ms;
constexpr Time longestStandstill = 2s;
constexpr Time retryDelay = 5s;

} // namespace

SoundTrack::SoundTrack(PacketBuffer& buffer, std::unique_ptr<Speaker> speaker)
    : m_buffer(buffer)
    , m_speaker(std::move(speaker))
{
}

std::optional<Time> SoundTrack::position()
{
    if (!isOpen())
        return std::nullopt;

    // Only real progress resets the standstill clock; two seconds without any close the speaker,
    // and open() then refuses for five.
    if (const Time played = m_speaker->played(); played > m_played) {
        m_played = played;
        m_lastProgress = systemTime();
    } else if (systemTime() - m_lastProgress > longestStandstill) {
        stop();
        m_nextAttempt = systemTime() + retryDelay;
        return std::nullopt;
    }

    // Leaves the last mark at or before the played place in front, and never removes the only one.
    while (m_marks.size() > 1 && m_marks[1].written <= m_played)
        m_marks.pop_front();
    // With a mark of 500 ms written at stream time 700 ms, and 620 ms played, the position is 820
    // ms.
    return m_marks.front().time + m_played - m_marks.front().written;
}

void SoundTrack::feed(Time now, double volume)
{
    if (!isOpen() && !open(now))
        return;

    const SoundFormat format = m_decoder.format();
    Samples batch;
    // Rounds down to whole frames: room for 1001 stereo samples counts as 1000.
    for (qsizetype room = m_speaker->room() / format.channels * format.channels; room > 0;) {
        // Sound that ends 80 ms or more before the place reached is too late and is skipped.
        fetchSoundAfter(m_writtenUntil - tolerance);
        Sound part{.time = m_writtenUntil};
        // A gap that is being filled anyway is filled to its end.
        m_inGap = m_next.samples.isEmpty() || m_next.time > m_writtenUntil + (m_inGap ? 1ms : tolerance);
        if (!m_inGap) {
            // The part keeps its own timestamp even if that is up to 80 ms off, so the marks
            // follow the stream and the error does not add up.
            part = {m_next.time, m_next.samples.mid(0, room)};
            m_next = {m_next.time + format.duration(part.samples.size()), m_next.samples.mid(room)};
            amplify(part.samples, volume);
        } else {
            // Resizing fills with zeros, which is silence. If enough is queued already, the need
            // is negative, the part stays empty and the loop ends.
            part.samples.resize(std::clamp<qsizetype>(format.samplesIn(silenceNeeded()), 0, room));
        }
        if (part.samples.isEmpty())
            break;
        markWritten(part);
        batch += part.samples;
        room -= part.samples.size();
    }
    if (!batch.isEmpty())
        m_speaker->write(batch);
}

void SoundTrack::stop()
{
    if (isOpen())
        m_speaker->close();
    m_marks.clear();
}

bool SoundTrack::open(Time now)
{
    fetchSoundAfter(now);
    // The speaker stays closed until sound is due within the tolerance, so a stream without sound
    // never opens it.
    if (m_next.samples.isEmpty() || m_next.time > now + tolerance || systemTime() < m_nextAttempt)
        return false;
    if (!m_speaker->open(m_decoder.format())) {
        m_nextAttempt = systemTime() + retryDelay;
        return false;
    }
    // Starting in a gap makes the silence reach right up to the first sound instead of stopping 80
    // ms short.
    m_inGap = true;
    m_samplesWritten = 0;
    m_played = 0us;
    m_writtenUntil = now;
    m_lastProgress = systemTime();
    // The first mark is what makes isOpen() true.
    m_marks.push_back({0us, now});
    return true;
}

void SoundTrack::fetchSoundAfter(Time time)
{
    while (m_next.samples.isEmpty() || m_next.time + m_decoder.format().duration(m_next.samples.size()) <= time) {
        const auto packet = m_buffer.take(Packet::Type::Audio);
        // A packet that decodes to nothing leaves m_next empty, so the loop moves on to the next
        // one.
        m_next = packet ? Sound{packet->time, m_decoder.decode(packet->body)} : Sound();
        if (!packet)
            return;
    }
}

Time SoundTrack::silenceNeeded() const
{
    if (!m_next.samples.isEmpty())
        return m_next.time - m_writtenUntil;
    // A speaker starts only once it is full.
    if (m_played == 0us)
        return leastQueued;
    // With 300 ms written and 250 ms played, 50 ms are queued and 70 ms of silence are needed.
    return leastQueued - (m_decoder.format().duration(m_samplesWritten) - m_played);
}

void SoundTrack::markWritten(const Sound& sound)
{
    const SoundFormat format = m_decoder.format();
    // The mark takes the count from before this sound is added, as it stands for the sound's
    // beginning.
    m_marks.push_back({format.duration(m_samplesWritten), sound.time});
    m_samplesWritten += sound.samples.size();
    m_writtenUntil = sound.time + format.duration(sound.samples.size());
}

} // namespace pavilo::media
