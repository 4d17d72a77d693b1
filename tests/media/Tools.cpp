/*
 * Runs command-line tools as child processes and plays streams back over RTMP, so that tests can
 * compare results with a second implementation. Children are launched through start(), which ties
 * their life to ours and silences everything but errors. encodeWithFfmpeg() cuts the tool's output
 * into the same packet type that a Recorder collects from a server, so the two lists can be
 * compared directly. A Feed uses a short-lived Recorder to find out when its stream is playable.
 */
#include "media/Tools.h"

#include "support/Wait.h"

#include <QtEndian>

#include <csignal>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::test {

namespace {

void start(QProcess& process, const QString& program, const QString& arguments)
{
    // Runs in the child before the program does: the kernel kills the child when the thread that
    // started it ends, so a crashed test leaves no endless ffmpeg behind.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(program, (u"-v error "_s + arguments).split(u' ', Qt::SkipEmptyParts));
}

} // namespace

QByteArray runTool(const QString& program, const QString& arguments)
{
    QProcess process;
    start(process, program, arguments);
    EXPECT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }, 90s));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QList<media::Packet> encodeWithFfmpeg(const QString& arguments)
{
    constexpr qsizetype fileHeader = 13;
    constexpr qsizetype tagHeader = 11;
    constexpr qsizetype tagTrailer = 4;
    const QByteArray file = runTool(u"ffmpeg"_s, arguments + u" -f flv -"_s);

    QList<media::Packet> packets;
    for (qsizetype at = fileHeader; at + tagHeader <= file.size();) {
        const auto type = media::Packet::Type(file[at]);
        // The type byte and the 24-bit body size share the first four bytes, so masking off the
        // top byte leaves the size: 09 00 01 00 gives 256.
        const quint32 size = qFromBigEndian<quint32>(file.data() + at) & 0xFFFFFF;
        // Script data and other tags are skipped but still stepped over below. A tag at 13 with a
        // body of 5 bytes puts the next one at 13 + 11 + 5 + 4 = 33.
        if (type == media::Packet::Type::Audio || type == media::Packet::Type::Video)
            packets.append({type, qFromBigEndian<quint32>(file.data() + at + 4) >> 8, file.mid(at + tagHeader, size)});
        at += tagHeader + size + tagTrailer;
    }
    return packets;
}

Recorder::Recorder(const QString& server, const QString& name)
{
    QObject::connect(&m_connection, &rtmp::Connection::statusReceived, [=, this](const QString& code) {
        if (code != rtmp::status::ConnectSuccess) {
            // Any status but success leads to a new attempt after 50 ms, though only until the
            // first packet is in; a later restart would mix two recordings in one list.
            if (packets.isEmpty())
                rtmp::systemScheduler(50ms, &m_connection, [=, this] { m_connection.open(server); });
            return;
        }
        // A repeated connection gets a new stream; the old one is destroyed here and its handlers
        // go with it.
        m_stream = std::make_unique<rtmp::Stream>(m_connection);
        QObject::connect(m_stream.get(), &rtmp::Stream::mediaReceived, [this](const rtmp::MediaPacket& packet) {
            packets.append({media::Packet::Type(packet.type), packet.timestamp, packet.body});
        });
        QObject::connect(m_stream.get(), &rtmp::Stream::dataReceived,
                         [this](const QString& handler, const QVariantList& arguments) {
                             if (handler == u"onMetaData")
                                 metaData = arguments.value(0).toMap();
                         });
        m_stream->play(name);
    });
    m_connection.open(server);
}

quint32 Recorder::videoLength() const
{
    const auto first = std::ranges::find_if(packets, isKeyFrame);
    const auto last = std::find_if(packets.rbegin(), packets.rend(),
                                   [](const auto& packet) { return packet.type == media::Packet::Type::Video; });
    // A key frame is a video packet, so if the forward search finds one, the backward search does
    // too. Testing first keeps both iterators from being dereferenced when there is none.
    return first == packets.end() ? 0 : last->timestamp - first->timestamp;
}

Feed::Feed(const QString& server, const QString& name, const QString& arguments)
{
    // One arg() call fills all three places, so a %2 inside the arguments would stay as it is.
    start(m_ffmpeg, u"ffmpeg"_s, u"-re %1 -threads 1 -f flv %2/%3"_s.arg(arguments, server, name));
    const Recorder probe(server, name);
    EXPECT_EVENTUALLY(!probe.packets.isEmpty()) << m_ffmpeg.readAllStandardError().toStdString();
}

Feed::~Feed()
{
    m_ffmpeg.kill();
    m_ffmpeg.waitForFinished();
}

} // namespace pavilo::test
