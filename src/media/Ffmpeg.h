#pragma once

#include <QByteArrayView>

#include <memory>

class QVideoFrame;

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace pavilo::media {

struct FfmpegDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

using CodecPtr = std::unique_ptr<AVCodecContext, FfmpegDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FfmpegDeleter>;
using PacketPtr = std::unique_ptr<AVPacket, FfmpegDeleter>;

/// The formats that cameras commonly deliver, and AV_PIX_FMT_NONE for the others.
AVPixelFormat pixelFormatOf(const QVideoFrame& frame);

/// Failures reach us as values; damaged input would otherwise flood the terminal.
void silenceFfmpeg();

/// A context that is still to be opened, or null without a codec.
CodecPtr makeCodec(const AVCodec* codec, QByteArrayView configuration = {});
/// The opened context, or null if the codec refuses its settings.
CodecPtr openCodec(CodecPtr context);
[[nodiscard]] bool sendToDecoder(AVCodecContext& decoder, QByteArrayView data, int64_t pts);

} // namespace pavilo::media
