/*
 * Turns video pictures into FLV tag bodies, a header byte followed by the encoded packet, while
 * holding the byte rate near a cap. fitsBudget() first pays off part of a running debt of bytes
 * and may leave the picture out; prepareFor() then opens an encoder if the size has changed. The
 * size of the finished packet goes onto the debt, so what was just sent decides whether the next
 * picture is encoded and, when quality is 0, how coarsely.
 */
#include "media/VideoEncoder.h"

#include "media/Flv.h"
#include "media/Picture.h"

#include <cmath>

extern "C" {
#include <libavutil/opt.h>
}

namespace pavilo::media {

namespace {

constexpr int finestQuantiser = 2;
constexpr int coarsestQuantiser = 31;
// How far a key frame may overdraw the cap.
constexpr double creditSeconds = 0.5;

} // namespace

QByteArray VideoEncoder::encode(const QVideoFrame& picture, Time time, const VideoSettings& settings)
{
    const MappedPicture planes(picture, QVideoFrame::ReadOnly);
    // The budget is checked before the encoder is touched, so a picture left out for the cap uses
    // up no frame number and no step of the key frame countdown.
    if (!planes || !fitsBudget(time, settings) || !prepareFor(picture.size()))
        return {};

    const FramePtr frame(av_frame_alloc());
    planes.lendTo(*frame);
    frame->format = AV_PIX_FMT_YUV420P;
    frame->pts = m_frameCount++;
    frame->quality = quantiser(settings) * FF_QP2LAMBDA;
    frame->pict_type = m_untilKeyFrame <= 0 ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_P;

    const PacketPtr packet(av_packet_alloc());
    if (avcodec_send_frame(m_encoder.get(), frame.get()) < 0
        || avcodec_receive_packet(m_encoder.get(), packet.get()) < 0) {
        // Dropping the encoder makes the next prepareFor() open a fresh one, which also asks for a
        // key frame.
        m_encoder.reset();
        return {};
    }
    const bool isKeyFrame = packet->flags & AV_PKT_FLAG_KEY;
    // With an interval of 3, a key frame leaves 2, the next two pictures leave 1 and 0, and the
    // fourth is a key frame again.
    m_untilKeyFrame = (isKeyFrame ? std::max(settings.keyInterval, 1) : m_untilKeyFrame) - 1;
    m_debt += packet->size;
    return QByteArray(1, flv::h263Header(isKeyFrame)).append(reinterpret_cast<char*>(packet->data), packet->size);
}

bool VideoEncoder::prepareFor(QSize size)
{
    if (m_encoder && QSize(m_encoder->width, m_encoder->height) == size)
        return true;
    CodecPtr encoder = makeCodec(avcodec_find_encoder(AV_CODEC_ID_FLV1));
    if (!encoder)
        return false;
    encoder->width = size.width();
    encoder->height = size.height();
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = {1, 30}; // required, but of no effect at a given quantiser
    encoder->flags |= AV_CODEC_FLAG_QSCALE;
    // Key frames come when we ask, not when the scene changes or the encoder's own count runs out.
    encoder->gop_size = std::numeric_limits<int>::max();
    encoder->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    av_opt_set_int(encoder->priv_data, "sc_threshold", std::numeric_limits<int>::max(), 0);
    m_encoder = openCodec(std::move(encoder));
    // A new encoder has no earlier picture to predict from, so it must begin with a key frame.
    requestKeyFrame();
    return m_encoder != nullptr;
}

bool VideoEncoder::fitsBudget(Time time, const VideoSettings& settings)
{
    const int bandwidth = std::max(settings.bandwidth, 0);
    const std::chrono::duration<double> passed = time - std::exchange(m_lastTime, time);
    // The debt stops at zero, so a quiet spell saves up no credit for later.
    m_debt = bandwidth > 0 ? std::max(m_debt - passed.count() * bandwidth, 0.0) : 0;
    // Where the quality may give way, leaving frames out is the last resort.
    return m_debt <= bandwidth * creditSeconds * (settings.quality > 0 ? 1 : 2);
}

// Quality 100 gives 2 and quality 1 gives 31. With quality 0 and a cap of 100000, a debt of 10000
// gives a coarseness of 0.4 and so 14; from 25000 on it stays at 31. With neither quality nor cap
// it is 2.
int VideoEncoder::quantiser(const VideoSettings& settings) const
{
    double coarseness = 0;
    if (settings.quality > 0)
        coarseness = (100 - std::min(settings.quality, 100)) / 99.0;
    else if (settings.bandwidth > 0)
        coarseness = std::min(2 * m_debt / (settings.bandwidth * creditSeconds), 1.0);
    return int(std::lround(std::lerp(finestQuantiser, coarsestQuantiser, coarseness)));
}

} // namespace pavilo::media
