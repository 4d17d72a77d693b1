#pragma once

#include "media/Ffmpeg.h"
#include "media/Flv.h"
#include "media/PacketBuffer.h"
#include "media/Picture.h"

namespace pavilo::media {

/// Decodes a video track, whatever codec or size it changes to. After damage it waits for a key frame. Its pictures
/// keep the decoder's own buffers, which its pool takes back when the last copy of a picture goes.
class VideoDecoder {
public:
    /// Appends the pictures that the packet completes, in the order and with the start times to show them.
    void decode(const TimedPacket& packet, std::deque<Picture>& pictures);
    void skipToKeyFrame();

private:
    void configure(const flv::VideoTag& tag, std::deque<Picture>& pictures);
    bool receive(std::deque<Picture>& pictures);

    std::optional<flv::VideoCodec> m_codec;
    QByteArray m_configuration;
    CodecPtr m_decoder;
    FramePtr m_frame{av_frame_alloc()};
    bool m_needsKeyFrame = true;
};

} // namespace pavilo::media
