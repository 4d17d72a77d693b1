#pragma once

#include "media/SoundTrack.h"
#include "media/VideoDecoder.h"

#include <atomic>
#include <functional>

namespace pavilo::media {

/// The worker's side of a Playback: decodes a little ahead, and lets each picture go when the clock reaches it.
class PlaybackEngine {
public:
    struct Outputs {
        std::function<void(QVideoFrame)> picture;
        std::function<void(bool)> playing;
    };

    PlaybackEngine(PacketBuffer& buffer, std::unique_ptr<Speaker> speaker, Outputs outputs);

    /// Returns how long to rest.
    Time step();
    void finish() { m_sound.stop(); }

    /// May be called from any thread.
    void setVolume(double volume) { m_volume = volume; }

private:
    bool start();
    Time readClock();
    void present(Time now);
    bool decodeAhead(Time now);

    PacketBuffer& m_buffer;
    Outputs m_outputs;
    SoundTrack m_sound;
    VideoDecoder m_decoder;
    std::deque<QVideoFrame> m_pictures;
    std::atomic<double> m_volume = 1;
    Time m_clockOffset{}; ///< the stream's time less the system's
    bool m_shownAny = false;
};

} // namespace pavilo::media
