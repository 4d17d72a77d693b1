/*
 * Splits the body of an FLV tag into codec, decoder configuration and data, without copying: the
 * views are valid only as long as the body. Sizes are checked before the bytes are read, and a
 * truncated tag gives nothing.
 */
#include "media/Flv.h"

#include <QtEndian>

namespace pavilo::media::flv {

std::optional<VideoTag> parseVideo(QByteArrayView body)
{
    constexpr int keyFrame = 1;
    constexpr int generatedKeyFrame = 4;
    if (body.size() < 2)
        return std::nullopt;
    // The high four bits are the frame type, the low four the codec: 0x17 is a key frame of H264.
    const int frameType = uchar(body[0]) >> 4;
    VideoTag tag{.codec = VideoCodec(body[0] & 0x0F),
                 .isKeyFrame = frameType == keyFrame || frameType == generatedKeyFrame};
    if (frameType > generatedKeyFrame) // a server's notice, without a picture
        return tag;

    switch (tag.codec) {
    case VideoCodec::H263:
        tag.data = body.sliced(1);
        return tag;
    case VideoCodec::Vp6:
        // How much to crop, which FFmpeg takes as the configuration.
        if (tag.isKeyFrame)
            tag.configuration = body.sliced(1, 1);
        tag.data = body.sliced(2);
        return tag;
    case VideoCodec::H264:
        if (body.size() < 5)
            return std::nullopt;
        // The delay is a signed number of 24 bits. Shifting left drops the byte before it, and
        // shifting back extends the sign: 01 FF FF F6 becomes -10 ms.
        tag.delay = std::chrono::milliseconds(qint32(qFromBigEndian<quint32>(body.data() + 1) << 8) >> 8);
        if (body[1] == 0)
            tag.configuration = body.sliced(5);
        else if (body[1] == 1)
            tag.data = body.sliced(5);
        return tag;
    }
    return std::nullopt;
}

std::optional<AudioTag> parseAudio(QByteArrayView body)
{
    if (body.size() < 2)
        return std::nullopt;
    const auto header = uchar(body[0]);
    const QByteArrayView rest = body.sliced(1);

    switch (header >> 4) {
    case 2:
        return AudioTag{.codec = AudioCodec::Mp3, .data = rest};
    case 4:
        return AudioTag{.codec = AudioCodec::Nellymoser, .format = {16000, 1}, .data = rest};
    case 5:
        return AudioTag{.codec = AudioCodec::Nellymoser, .format = {8000, 1}, .data = rest};
    case 6:
        // Two bits select the rate by halving: 3 gives 44100, 2 gives 22050 and 1 gives 11025.
        return AudioTag{.codec = AudioCodec::Nellymoser, .format = {44100 >> (3 - (header >> 2 & 3)), 1}, .data = rest};
    case 10:
        // The second byte tells configuration from sound; the size check above ensures that it
        // exists.
        if (rest[0] == 0)
            return AudioTag{.codec = AudioCodec::Aac, .configuration = rest.sliced(1)};
        return AudioTag{.codec = AudioCodec::Aac, .data = rest.sliced(1)};
    case 11:
        return AudioTag{.codec = AudioCodec::Speex, .format = {16000, 1}, .data = rest};
    default:
        return std::nullopt;
    }
}

} // namespace pavilo::media::flv
