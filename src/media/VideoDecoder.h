#pragma once

#include "media/Flv.h"
#include "media/PacketBuffer.h"
#include "media/PictureConverter.h"

namespace pavilo::media {

/// Decodes a video track, whatever codec or size it changes to. After damage it waits for a key frame.
class VideoDecoder {
public:
    /// Appends the pictures that the packet completes, in the order and with the start times to show them.
    void decode(const TimedPacket& packet, std::deque<QVideoFrame>& pictures);
    void skipToKeyFrame();

private:
    void configure(const flv::VideoTag& tag, std::deque<QVideoFrame>& pictures);
    bool receive(std::deque<QVideoFrame>& pictures);

    std::optional<flv::VideoCodec> m_codec;
    QByteArray m_configuration;
    CodecPtr m_decoder;
    FramePtr m_frame{av_frame_alloc()};
    PictureConverter m_converter;
    bool m_needsKeyFrame = true;
};

} // namespace pavilo::media
