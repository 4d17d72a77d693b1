#pragma once

#include "media/Flv.h"
#include "media/Resampler.h"

namespace pavilo::media {

/// Decodes a sound track. Its output keeps the format that the track began with.
class AudioDecoder {
public:
    /// Empty for a configuration, a damaged packet or an unknown codec.
    Samples decode(QByteArrayView body);
    /// Known once anything has been decoded.
    SoundFormat format() const { return m_resampler ? m_resampler->format() : SoundFormat(); }

private:
    void configure(const flv::AudioTag& tag);

    std::optional<flv::AudioCodec> m_codec;
    SoundFormat m_announcedFormat;
    QByteArray m_aacConfiguration;
    CodecPtr m_decoder;
    FramePtr m_frame{av_frame_alloc()};
    std::optional<Resampler> m_resampler;
};

} // namespace pavilo::media
