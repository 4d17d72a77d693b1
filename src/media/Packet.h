#pragma once

#include <QByteArray>

namespace pavilo::media {

/// One compressed unit of sound or picture.
struct Packet {
    /// The values are FLV's tag types.
    enum class Type : quint8 { Audio = 8, Video = 9 };

    Type type = Type::Video;
    /// Milliseconds, wrapping at 2^32.
    quint32 timestamp = 0;
    /// The body of an FLV tag, codec byte first.
    QByteArray body;
};

} // namespace pavilo::media
