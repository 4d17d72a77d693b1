/*
 * Turns FLV audio bodies into samples. decode() parses a body, has configure() rebuild the decoder
 * if the codec, announced format or AAC configuration has changed, then drains the finished frames
 * through a resampler. The resampler is made for the first usable frame and outlives later
 * decoders, which keeps the output format constant.
 */
#include "media/AudioDecoder.h"

using namespace std::chrono_literals;

namespace pavilo::media {

namespace {

// No encoder packs this much into one packet; the rest of a packet that does is dropped.
constexpr Time longestPacket = 2s;
constexpr qsizetype largestPacket = 64 * 1024;

const AVCodec* decoderOf(flv::AudioCodec codec)
{
    switch (codec) {
    case flv::AudioCodec::Mp3:
        return avcodec_find_decoder(AV_CODEC_ID_MP3);
    case flv::AudioCodec::Nellymoser:
        return avcodec_find_decoder(AV_CODEC_ID_NELLYMOSER);
    case flv::AudioCodec::Aac:
        return avcodec_find_decoder(AV_CODEC_ID_AAC);
    case flv::AudioCodec::Speex:
        // FFmpeg's own decoder must be told how many frames a packet holds, which FLV does not say.
        if (const AVCodec* wrapper = avcodec_find_decoder_by_name("libspeex"))
            return wrapper;
        return avcodec_find_decoder(AV_CODEC_ID_SPEEX);
    }
    return nullptr;
}

} // namespace

Samples AudioDecoder::decode(QByteArrayView body)
{
    const auto tag = flv::parseAudio(body);
    if (!tag || body.size() > largestPacket)
        return {};
    configure(*tag);
    if (!m_decoder || !sendToDecoder(*m_decoder, tag->data, AV_NOPTS_VALUE))
        return {};

    Samples samples;
    while (avcodec_receive_frame(m_decoder.get(), m_frame.get()) >= 0) {
        if (m_frame->sample_rate <= 0 || m_frame->ch_layout.nb_channels <= 0)
            continue;
        // The first usable frame settles the output, within 8000 to 48000 Hz and two channels:
        // 96000 Hz with six channels becomes 48000 Hz stereo.
        if (!m_resampler) {
            m_resampler.emplace(SoundFormat{.rate = std::clamp(m_frame->sample_rate, 8000, 48000),
                                            .channels = std::min(m_frame->ch_layout.nb_channels, 2)});
        }
        // Tested before converting, so the frame that crosses the limit is still kept whole.
        if (format().duration(samples.size()) < longestPacket)
            samples += m_resampler->convert(*m_frame);
    }
    return samples;
}

void AudioDecoder::configure(const flv::AudioTag& tag)
{
    const bool reconfigured = tag.configuration && *tag.configuration != m_aacConfiguration;
    if (!reconfigured && tag.codec == m_codec && tag.format == m_announcedFormat)
        return;

    // A tag without a configuration falls back on the last one that opened a decoder, so AAC can
    // be reopened after a change of format.
    const QByteArray configuration = tag.configuration ? tag.configuration->toByteArray() : m_aacConfiguration;
    CodecPtr decoder =
        makeCodec(decoderOf(tag.codec), tag.codec == flv::AudioCodec::Aac ? configuration : QByteArray());
    if (decoder && tag.format.rate) {
        decoder->sample_rate = tag.format.rate;
        av_channel_layout_default(&decoder->ch_layout, tag.format.channels);
    }
    m_decoder = openCodec(std::move(decoder));
    // Forgetting the codec makes the next body try again, even if its tag is identical.
    if (!m_decoder)
        return m_codec.reset();
    m_codec = tag.codec;
    m_announcedFormat = tag.format;
    m_aacConfiguration = configuration;
}

} // namespace pavilo::media
