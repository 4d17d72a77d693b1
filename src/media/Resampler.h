#pragma once

#include "media/Ffmpeg.h"
#include "media/Sound.h"

struct SwrContext;

namespace pavilo::media {

/// Brings decoded sound to one format, whatever it arrives in.
class Resampler {
public:
    explicit Resampler(SoundFormat format);
    ~Resampler();
    Q_DISABLE_COPY_MOVE(Resampler)

    SoundFormat format() const { return m_format; }
    /// Empty if \a frame cannot be converted.
    Samples convert(const AVFrame& frame);

private:
    bool prepareFor(const AVFrame& frame);

    SoundFormat m_format;
    SoundFormat m_input;
    int m_inputSampleFormat = -1;
    SwrContext* m_context = nullptr;
};

} // namespace pavilo::media
