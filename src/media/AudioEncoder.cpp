/*
 * Cuts captured sound into timed packets of four Nellymoser blocks. encode() has followClock()
 * place the pending samples in time, adds the new ones and encodes as many full packets as there
 * are; the remainder waits for the next call. Without an opened encoder it returns nothing.
 */
#include "media/AudioEncoder.h"

#include "media/CaptureSource.h"
#include "media/Flv.h"

using namespace std::chrono_literals;

namespace pavilo::media {

namespace {

constexpr SoundFormat format = SoundSource::format;
constexpr int blockSize = 256;
// 1024 samples, about 23 ms at 44100 Hz.
constexpr int packetSize = 4 * blockSize;

} // namespace

AudioEncoder::AudioEncoder()
{
    CodecPtr encoder = makeCodec(avcodec_find_encoder(AV_CODEC_ID_NELLYMOSER));
    if (!encoder)
        return;
    encoder->sample_fmt = AV_SAMPLE_FMT_FLT;
    encoder->sample_rate = format.rate;
    av_channel_layout_default(&encoder->ch_layout, format.channels);
    m_encoder = openCodec(std::move(encoder));
}

QList<TimedPacket> AudioEncoder::encode(const Sound& sound)
{
    if (!m_encoder)
        return {};
    // Must come before the new samples are added: it subtracts the length of those already pending
    // from the new capture time.
    followClock(sound.time);
    m_pending += sound.samples;

    QList<TimedPacket> packets;
    for (; m_pending.size() >= packetSize; m_pending.remove(0, packetSize)) {
        QByteArray body(1, flv::nellymoserHeader);
        for (int offset = 0; offset < packetSize; offset += blockSize)
            body += encodeBlock(m_pending.constData() + offset);
        // The packet's time is that of its first sample. Advancing it along with the removal keeps
        // m_time on the first pending sample.
        packets.append({*m_time, body});
        *m_time += format.duration(packetSize);
    }
    return packets;
}

// Counting samples gives even timestamps, but a microphone's clock drifts from the camera's. Capture times do not
// drift, but jitter. So the count is pulled gently towards them, and jumps only over a real gap.
void AudioEncoder::followClock(Time captured)
{
    constexpr Time gap = 200ms;
    constexpr Time strongestPull = 1ms;
    // A start 64 ms ahead of the count would pull by 2 ms, which is cut to 1 ms. A start behind
    // the count never causes a jump, only a pull back of at most 1 ms a call.
    const Time start = captured - format.duration(m_pending.size());
    if (!m_time || start - *m_time > gap)
        m_time = start;
    else
        *m_time += std::clamp((start - *m_time) / 32, -strongestPull, strongestPull);
}

QByteArray AudioEncoder::encodeBlock(const qint16* samples)
{
    const FramePtr frame(av_frame_alloc());
    frame->format = AV_SAMPLE_FMT_FLT;
    frame->nb_samples = blockSize;
    frame->pts = std::exchange(m_sampleCount, m_sampleCount + blockSize);
    av_channel_layout_default(&frame->ch_layout, format.channels);
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return {};
    // Scales to the range from -1.0 up to just below 1.0.
    std::transform(samples, samples + blockSize, reinterpret_cast<float*>(frame->data[0]),
                   [](qint16 sample) { return sample / 32768.0f; });

    const PacketPtr packet(av_packet_alloc());
    if (avcodec_send_frame(m_encoder.get(), frame.get()) < 0
        || avcodec_receive_packet(m_encoder.get(), packet.get()) < 0)
        return {};
    return {reinterpret_cast<const char*>(packet->data), packet->size};
}

} // namespace pavilo::media
