#pragma once

#include "media/Ffmpeg.h"
#include "media/PacketBuffer.h"
#include "media/Sound.h"

namespace pavilo::media {

/// Encodes a microphone's sound as Nellymoser.
class AudioEncoder {
public:
    AudioEncoder();

    /// The packets that \a sound completes.
    QList<TimedPacket> encode(const Sound& sound);

private:
    void followClock(Time captured);
    QByteArray encodeBlock(const qint16* samples);

    CodecPtr m_encoder;
    Samples m_pending;
    std::optional<Time> m_time; ///< of the first pending sample
    int64_t m_sampleCount = 0;
};

} // namespace pavilo::media
