/*
 * Converts decoded frames to interleaved 16-bit samples of one rate and channel count. The
 * libswresample context is kept from frame to frame, along with the samples it holds back, and is
 * rebuilt only when the input's rate, channel count or sample format changes.
 */
#include "media/Resampler.h"

extern "C" {
#include <libswresample/swresample.h>
}

namespace pavilo::media {

Resampler::Resampler(SoundFormat format)
    : m_format(format)
{
}

Resampler::~Resampler()
{
    swr_free(&m_context);
}

Samples Resampler::convert(const AVFrame& frame)
{
    if (!prepareFor(frame))
        return {};
    // This is an upper bound and counts samples per channel, hence the factor for the channels
    // below.
    const int room = std::max(swr_get_out_samples(m_context, frame.nb_samples), 0);
    Samples samples(qsizetype(room) * m_format.channels);
    auto* out = reinterpret_cast<uint8_t*>(samples.data());
    const int count =
        swr_convert(m_context, &out, room, const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
    // Cuts the list to what was really written; a negative count, which means failure, leaves it
    // empty.
    samples.resize(qsizetype(std::max(count, 0)) * m_format.channels);
    return samples;
}

bool Resampler::prepareFor(const AVFrame& frame)
{
    const SoundFormat input{frame.sample_rate, frame.ch_layout.nb_channels};
    // After a failed setup the context is null, so the same input is refused without another
    // attempt.
    if (input == m_input && frame.format == m_inputSampleFormat)
        return m_context;
    m_input = input;
    m_inputSampleFormat = frame.format;

    AVChannelLayout from;
    AVChannelLayout to;
    av_channel_layout_default(&from, input.channels);
    av_channel_layout_default(&to, m_format.channels);
    swr_free(&m_context);
    if (swr_alloc_set_opts2(&m_context, &to, AV_SAMPLE_FMT_S16, m_format.rate, &from, AVSampleFormat(frame.format),
                            input.rate, 0, nullptr)
            < 0
        || swr_init(m_context) < 0)
        swr_free(&m_context);
    return m_context;
}

} // namespace pavilo::media
