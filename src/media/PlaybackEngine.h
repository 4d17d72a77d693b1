#pragma once

#include "media/PictureConverter.h"
#include "media/SoundTrack.h"
#include "media/VideoDecoder.h"

#include <atomic>
#include <functional>

namespace pavilo::media {

/// The worker's side of a Playback: decodes a little ahead, and lets each picture go when the clock reaches it.
class PlaybackEngine {
public:
    struct Outputs {
        std::function<void(Picture)> picture;
        std::function<void(bool)> playing;
    };

    PlaybackEngine(PacketBuffer& buffer, std::unique_ptr<Speaker> speaker, Outputs outputs);

    /// Returns how long to rest.
    Time step();
    void finish() { m_sound.stop(); }

    /// May be called from any thread.
    void setVolume(double volume) { m_volume = volume; }
    /// Whether a picture that is due should also come as a frame for Qt's VideoOutput. May be called from any thread.
    void setVideoFramesWanted(bool wanted) { m_videoFramesWanted = wanted; }

private:
    bool start();
    Time readClock();
    void present(Time now);
    bool decodeAhead(Time now);

    PacketBuffer& m_buffer;
    Outputs m_outputs;
    SoundTrack m_sound;
    VideoDecoder m_decoder;
    /// With the one handed over, the one shown and the one being scaled, no more than picturesAhead + 3 of the
    /// decoder's buffers are held outside it.
    std::deque<Picture> m_pictures;
    PictureConverter m_converter;
    std::atomic<double> m_volume = 1;
    std::atomic<bool> m_videoFramesWanted = false;
    Time m_clockOffset{}; ///< the stream's time less the system's
    bool m_shownAny = false;
};

} // namespace pavilo::media
