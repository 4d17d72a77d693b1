/*
 * Decodes one track round after round and stamps its frames on a single running time scale. next()
 * takes a frame from the open decoder; when that gives none, as before the first opening or at the
 * end of the file, it opens the file afresh and tries once more. m_end outlives the reopening
 * while m_offset is found anew, which joins one round to the next.
 */
#include "media/LoopingFile.h"

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
}

using namespace std::chrono_literals;

namespace pavilo::media {

namespace {

constexpr AVRational microseconds{1, Time::period::den};
constexpr Time assumedFrameLength = 40ms;

} // namespace

LoopingFile::LoopingFile(QString path, AVMediaType track)
    : m_path(std::move(path))
    , m_track(track)
{
}

LoopingFile::~LoopingFile()
{
    close();
}

FramePtr LoopingFile::next()
{
    FramePtr frame = m_decoder ? decode() : nullptr;
    // Opening anew works for every container; seeking does not.
    if (!frame && open())
        frame = decode();
    if (!frame)
        return nullptr;

    const AVRational unit = m_input->streams[m_stream]->time_base;
    // A frame without a timestamp begins where the one before it ended.
    Time time = m_end;
    if (frame->best_effort_timestamp != AV_NOPTS_VALUE) {
        const Time inFile(av_rescale_q(frame->best_effort_timestamp, unit, microseconds));
        // The first stamped frame of a round fixes the offset. If the last round ended at 10 s and
        // this one begins at 0.5 s, the offset is 9.5 s, and a frame at 0.7 s gets 10.2 s.
        if (!m_offset)
            m_offset = m_end - inFile;
        time = inFile + *m_offset;
    }
    const Time length(av_rescale_q(frame->pkt_duration, unit, microseconds));
    m_end = time + (length > 0us ? length : assumedFrameLength);
    frame->pts = time.count();
    return frame;
}

bool LoopingFile::open()
{
    close();
    silenceFfmpeg();
    // The prefix keeps a name with a colon from being taken for a protocol.
    const QByteArray url = "file:" + QFile::encodeName(m_path);
    if (avformat_open_input(&m_input, url.constData(), nullptr, nullptr) < 0
        || avformat_find_stream_info(m_input, nullptr) < 0)
        return false;

    const AVCodec* codec = nullptr;
    m_stream = av_find_best_stream(m_input, m_track, -1, -1, &codec, 0);
    CodecPtr decoder = m_stream < 0 ? nullptr : makeCodec(codec);
    if (decoder && avcodec_parameters_to_context(decoder.get(), m_input->streams[m_stream]->codecpar) >= 0)
        m_decoder = openCodec(std::move(decoder));
    return m_decoder != nullptr;
}

void LoopingFile::close()
{
    m_decoder.reset();
    m_offset.reset();
    avformat_close_input(&m_input);
}

FramePtr LoopingFile::decode()
{
    FramePtr frame(av_frame_alloc());
    const PacketPtr packet(av_packet_alloc());
    int result = 0;
    // EAGAIN asks for more input. When reading fails, the null packet starts draining: the decoder
    // gives the frames it still holds, then AVERROR_EOF, which ends the loop.
    while ((result = avcodec_receive_frame(m_decoder.get(), frame.get())) == AVERROR(EAGAIN)) {
        if (av_read_frame(m_input, packet.get()) < 0)
            avcodec_send_packet(m_decoder.get(), nullptr);
        else if (packet->stream_index == m_stream)
            avcodec_send_packet(m_decoder.get(), packet.get());
        av_packet_unref(packet.get());
    }
    return result < 0 ? nullptr : std::move(frame);
}

} // namespace pavilo::media
