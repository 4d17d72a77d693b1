/*
 * Wraps the steps of setting up an FFmpeg codec and feeding a decoder, with null or false for
 * every failure. A context goes from makeCodec() through openCodec(), which frees it on failure,
 * before sendToDecoder() may use it.
 */
#include "media/Ffmpeg.h"

#include <mutex>

namespace pavilo::media {

void silenceFfmpeg()
{
    static std::once_flag once;
    std::call_once(once, av_log_set_level, AV_LOG_QUIET);
}

CodecPtr makeCodec(const AVCodec* codec, QByteArrayView configuration)
{
    silenceFfmpeg();
    CodecPtr context(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!context || configuration.isEmpty())
        return context;

    // The context frees this itself, so it must come from FFmpeg's allocator. Decoders may read
    // past the end, hence the zeroed padding.
    context->extradata = static_cast<uint8_t*>(av_mallocz(configuration.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!context->extradata)
        return nullptr;
    context->extradata_size = int(configuration.size());
    std::copy(configuration.begin(), configuration.end(), context->extradata);
    return context;
}

CodecPtr openCodec(CodecPtr context)
{
    if (!context || avcodec_open2(context.get(), nullptr, nullptr) < 0)
        return nullptr;
    return context;
}

bool sendToDecoder(AVCodecContext& decoder, QByteArrayView data, int64_t pts)
{
    // An empty packet would mean the end of the stream.
    const PacketPtr packet(av_packet_alloc());
    if (data.isEmpty() || av_new_packet(packet.get(), int(data.size())) < 0)
        return false;
    std::copy(data.begin(), data.end(), reinterpret_cast<char*>(packet->data));
    packet->pts = pts;
    // A decoder that is full until its frames are fetched also gives false.
    return avcodec_send_packet(&decoder, packet.get()) >= 0;
}

} // namespace pavilo::media
