#pragma once

#include "media/Sound.h"

#include <QByteArrayView>

#include <optional>

/// The bytes at the start of a tag body that say what the rest is.
namespace pavilo::media::flv {

enum class VideoCodec { H263 = 2, Vp6 = 4, H264 = 7 };
enum class AudioCodec { Mp3 = 2, Nellymoser = 6, Aac = 10, Speex = 11 };

struct VideoTag {
    VideoCodec codec{};
    bool isKeyFrame = false;
    /// From decoding to showing.
    Time delay{};
    /// Present where the tag sets the decoder up.
    std::optional<QByteArrayView> configuration;
    QByteArrayView data;
};

struct AudioTag {
    AudioCodec codec{};
    /// Empty where the codec describes itself.
    SoundFormat format;
    std::optional<QByteArrayView> configuration;
    QByteArrayView data;
};

/// Nothing for a truncated tag or an unknown codec. The result points into \a body.
std::optional<VideoTag> parseVideo(QByteArrayView body);
std::optional<AudioTag> parseAudio(QByteArrayView body);

constexpr char h263Header(bool isKeyFrame)
{
    return isKeyFrame ? 0x12 : 0x22;
}

/// Nellymoser, 44.1 kHz, 16 bits, mono.
constexpr char nellymoserHeader = 0x6E;

} // namespace pavilo::media::flv
