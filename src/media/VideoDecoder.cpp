/*
 * Turns the packets of a video track into pictures through an FFmpeg decoder that is replaced when
 * the codec or its configuration changes. Any failure leads to skipToKeyFrame(), after which
 * packets are passed over until a key frame arrives. Presentation times travel through the decoder
 * in microseconds, so pictures that come out late or in another order still carry their own.
 */
#include "media/VideoDecoder.h"

using namespace std::chrono_literals;

namespace pavilo::media {

namespace {

// Limits the area, not the sides: 9,437,184 pixels in any shape.
constexpr int mostPixels = 4096 * 2304;
constexpr Time longestDelay = 2s;

AVCodecID idOf(flv::VideoCodec codec)
{
    switch (codec) {
    case flv::VideoCodec::H263:
        return AV_CODEC_ID_FLV1;
    case flv::VideoCodec::Vp6:
        return AV_CODEC_ID_VP6F;
    case flv::VideoCodec::H264:
        return AV_CODEC_ID_H264;
    }
    return AV_CODEC_ID_NONE;
}

} // namespace

void VideoDecoder::decode(const TimedPacket& packet, std::deque<Picture>& pictures)
{
    const auto tag = flv::parseVideo(packet.body);
    if (!tag)
        return skipToKeyFrame();
    // H.263 has no configuration packet, so its key frames set the decoder up; configure() returns
    // at once if nothing has changed.
    if (tag->configuration || (tag->isKeyFrame && tag->codec == flv::VideoCodec::H263))
        configure(*tag, pictures);
    if (tag->data.isEmpty())
        return;
    if (!m_decoder || tag->codec != m_codec || (m_needsKeyFrame && !tag->isKeyFrame))
        return skipToKeyFrame();

    m_needsKeyFrame = false;
    // The delay shifts decoding time to display time; the clamp keeps a damaged value from moving
    // a picture by more than two seconds.
    const Time time = packet.time + std::clamp(tag->delay, -longestDelay, longestDelay);
    if (!sendToDecoder(*m_decoder, tag->data, time.count()) || !receive(pictures))
        skipToKeyFrame();
}

void VideoDecoder::skipToKeyFrame()
{
    // The exchange flushes the decoder once per break, not for each packet skipped.
    if (!std::exchange(m_needsKeyFrame, true) && m_decoder)
        avcodec_flush_buffers(m_decoder.get());
}

void VideoDecoder::configure(const flv::VideoTag& tag, std::deque<Picture>& pictures)
{
    const QByteArrayView configuration = tag.configuration.value_or(QByteArrayView());
    if (m_codec == tag.codec && m_configuration == configuration)
        return;
    CodecPtr decoder = makeCodec(avcodec_find_decoder(idOf(tag.codec)), configuration);
    if (!decoder)
        return;
    decoder->max_pixels = mostPixels;
    // Makes FFmpeg report errors it would otherwise conceal, so that damage is noticed and
    // skipped.
    decoder->err_recognition = AV_EF_EXPLODE;
    decoder = openCodec(std::move(decoder));
    // A configuration comes once; a damaged packet that looks like one must not take its place.
    if (!decoder)
        return;

    // A null packet drains the old decoder. Its delayed pictures must be collected before the
    // replacement, since receive() reads from m_decoder.
    if (m_decoder && avcodec_send_packet(m_decoder.get(), nullptr) >= 0)
        receive(pictures);
    m_decoder = std::move(decoder);
    m_codec = tag.codec;
    m_configuration = configuration.toByteArray();
    // A new decoder has no reference pictures yet.
    m_needsKeyFrame = true;
}

bool VideoDecoder::receive(std::deque<Picture>& pictures)
{
    int result = 0;
    while ((result = avcodec_receive_frame(m_decoder.get(), m_frame.get())) >= 0) {
        if (m_frame->decode_error_flags || m_frame->pts == AV_NOPTS_VALUE)
            return false;
        if (Picture picture = Picture::fromDecoded(*m_frame); picture.isValid())
            pictures.push_back(std::move(picture));
        av_frame_unref(m_frame.get());
    }
    // EAGAIN means that the decoder wants more input, the normal end. A drained decoder ends with
    // another code, and configure() ignores that result.
    return result == AVERROR(EAGAIN);
}

} // namespace pavilo::media
