#pragma once

#include "media/AudioDecoder.h"
#include "media/PacketBuffer.h"
#include "media/Speaker.h"

namespace pavilo::media {

/// Keeps the speaker fed, with silence where the stream has a gap, and tells which moment is being heard.
class SoundTrack {
public:
    SoundTrack(PacketBuffer& buffer, std::unique_ptr<Speaker> speaker);

    /// Nothing while no sound plays. A speaker that has stopped moving is given up for a while.
    std::optional<Time> position();
    void feed(Time now, double volume);
    void stop();

private:
    /// Ties a place in what was written to a moment of the stream.
    struct Mark {
        Time written;
        Time time;
    };

    bool isOpen() const { return !m_marks.empty(); }
    bool open(Time now);
    void fetchSoundAfter(Time time);
    Time silenceNeeded() const;
    void markWritten(const Sound& sound);

    PacketBuffer& m_buffer;
    AudioDecoder m_decoder;
    std::unique_ptr<Speaker> m_speaker;
    Sound m_next;
    std::deque<Mark> m_marks;
    qsizetype m_samplesWritten = 0;
    Time m_writtenUntil{};
    Time m_played{};
    Time m_lastProgress{};
    Time m_nextAttempt{};
    bool m_inGap = false;
};

} // namespace pavilo::media
