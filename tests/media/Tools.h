#pragma once

#include "media/Packet.h"
#include "rtmp/Stream.h"

#include <QProcess>

/// Programs that are not ours, to check against.
namespace pavilo::test {

/// What ffmpeg or ffprobe prints. The event loop runs meanwhile; \a arguments are split at blanks.
QByteArray runTool(const QString& program, const QString& arguments);

/// The packets of the FLV file that ffmpeg makes with these arguments.
QList<media::Packet> encodeWithFfmpeg(const QString& arguments);

/// Plays a stream and keeps what arrives.
class Recorder {
public:
    /// Tries again until the stream is there.
    Recorder(const QString& server, const QString& name);

    /// From the first key frame to the latest picture, in milliseconds.
    quint32 videoLength() const;

    QList<media::Packet> packets;
    QVariantMap metaData;

private:
    rtmp::Connection m_connection;
    std::unique_ptr<rtmp::Stream> m_stream;
};

/// ffmpeg publishing in real time, until it is ended or destroyed.
class Feed {
public:
    /// Returns once the stream can be played.
    Feed(const QString& server, const QString& name, const QString& arguments);
    ~Feed();

    void end() { m_ffmpeg.write("q"); }
    qint64 pid() const { return m_ffmpeg.processId(); }

private:
    QProcess m_ffmpeg;
};

inline bool isKeyFrame(const media::Packet& packet)
{
    const bool isConfiguration = packet.body.startsWith(QByteArrayView("\x17\x00", 2));
    return packet.type == media::Packet::Type::Video && packet.body[0] >> 4 == 1 && !isConfiguration;
}

} // namespace pavilo::test
