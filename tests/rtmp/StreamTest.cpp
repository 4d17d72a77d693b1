/*
 * Drives one client stream against the scripted server, from its creation through media, pausing
 * and closing to failure. Most tests first call start, which plays or publishes, hands out the
 * stream id and takes both requests from the inbox; after that the two ends can exchange media
 * under that id. Packets and codes are collected by the fixture, and a round trip or a wait must
 * come before they are judged. Timeouts come from advancing the fake clock.
 */
#include "rtmp/Stream.h"

#include "Fixtures.h"
#include "rtmp/Limits.h"

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace pavilo::rtmp {
namespace {

constexpr quint32 Id = 5;
constexpr auto Audio = MediaPacket::Type::Audio;
constexpr auto Video = MediaPacket::Type::Video;

// Two FLV tags, 40 ms apart across the byte that extends their timestamps.
const QByteArray twoTags = hex("08 000001 fffff0 00 000000 61 0000000c"
                               "09 000002 000018 01 000000 6262 0000000d");

class StreamTest : public ScriptedServerTest {
protected:
    void SetUp() override
    {
        establish();
        QObject::connect(stream.get(), &Stream::mediaReceived, [this](const MediaPacket& p) { packets.append(p); });
    }

    void start(void (Stream::*action)(const QString&))
    {
        std::invoke(action, *stream, u"name"_s);
        server->send(Command::result(nextCommand().transaction, Id).toMessage());
        ASSERT_EQ(nextMessage().streamId, Id);
    }

    std::unique_ptr<Stream> stream = std::make_unique<Stream>(*connection);
    StatusLog streamLog{*stream};
    QList<MediaPacket> packets;
};

TEST_F(StreamTest, SplitsAggregatesAndIgnoresOtherStreams)
{
    start(&Stream::play);
    server->send({MessageType::Video, Id + 1, 0, "other"});
    server->send({MessageType::Aggregate, Id, 1000, twoTags});
    roundTrip();
    // The second tag is 0x1000018 - 0xFFFFF0 = 40 ms after the first, so it lands at 1000 + 40.
    EXPECT_THAT(packets, ElementsAre(MediaPacket{Audio, 1000, "a"}, MediaPacket{Video, 1040, "bb"}));

    // Dropping six bytes removes the last tag's closing size field and its two body bytes. The
    // first tag is whole, yet it is not delivered either.
    server->send({MessageType::Aggregate, Id, 2000, twoTags.chopped(6)});
    ASSERT_EVENTUALLY(log.codes == QStringList{status::ConnectClosed});
    EXPECT_EQ(packets.size(), 2);
}

TEST_F(StreamTest, MayBeDestroyedWithItsConnectionFromASignal)
{
    start(&Stream::play);
    QObject::connect(stream.get(), &Stream::mediaReceived, [this] {
        // The connection goes first while the stream is still reporting; the aggregate's second
        // tag and the next message must then be dropped.
        connection.reset();
        stream.reset();
    });
    server->send({MessageType::Aggregate, Id, 0, twoTags});
    server->send({MessageType::Audio, Id, 0, "more"});
    ASSERT_EVENTUALLY(clientLeft);
    EXPECT_EQ(packets.size(), 1);
}

TEST_F(StreamTest, PausingHoldsTheServerBackAndLosesNothing)
{
    start(&Stream::play);
    stream->setReadingPaused(true);
    const QByteArray body(limits::MiB / 4, 'v');
    quint32 sent = 0;
    while (server->backlog() < 4 * limits::MiB) {
        // A client that keeps reading would let the loop run on; 400 messages of 256 KiB stop it
        // at 100 MiB.
        ASSERT_LT(sent, 400u) << "the client keeps reading";
        server->send({MessageType::Video, Id, sent++, body});
        test::processEvents();
    }
    EXPECT_EQ(packets.size(), 0);

    stream->setReadingPaused(false);
    // Held media is delivered from the event loop, not from within the call.
    EXPECT_EQ(packets.size(), 0);
    ASSERT_EVENTUALLY(packets.size() == sent);
    EXPECT_TRUE(packets.last() == (MediaPacket{Video, sent - 1, body}));
}

TEST_F(StreamTest, TheEndWaitsBehindPausedMedia)
{
    start(&Stream::play);
    QObject::connect(stream.get(), &Stream::mediaReceived, [this] { stream->setReadingPaused(true); });
    server->send({MessageType::Audio, Id, 0, "a"});
    sendStatus(status::PlayUnpublishNotify, Id);
    server->close();
    ASSERT_EVENTUALLY(packets.size() == 1);
    // There is no event to wait for when nothing should happen, so the codes get a few rounds in
    // which they could slip through.
    for (int i = 0; i < 10; ++i)
        test::processEvents();
    EXPECT_THAT(streamLog.codes + log.codes, IsEmpty());

    stream->setReadingPaused(false);
    ASSERT_EVENTUALLY(log.codes == QStringList{status::ConnectClosed});
    EXPECT_THAT(streamLog.codes, ElementsAre(status::PlayUnpublishNotify));
}

TEST_F(StreamTest, ClosingAPausedStreamFreesTheConnection)
{
    start(&Stream::play);
    stream->setReadingPaused(true);
    stream->close();
    EXPECT_THAT(streamLog.codes, IsEmpty());
    EXPECT_EQ(nextCommand().name, u"closeStream"_s);
    EXPECT_EQ(nextCommand().name, u"deleteStream"_s);
    // Passes only if the connection reads again, although the stream was not resumed.
    roundTrip();
    EXPECT_THAT(streamLog.codes, ElementsAre(status::PlayStop));
}

TEST_F(StreamTest, BacklogShowsAServerThatStopsReading)
{
    start(&Stream::publish);
    server->setReadingPaused(true);
    // 128 packets of 64 KiB are 8 MiB; the system's socket buffers take some of that, so the
    // backlog is expected to exceed just 1 MiB.
    for (int i = 0; i < 128; ++i) {
        stream->sendMedia({Video, 0, QByteArray(limits::MiB / 16, 'v')});
        test::processEvents();
    }
    EXPECT_GT(stream->backlog(), limits::MiB);
    server->setReadingPaused(false);
    EXPECT_EVENTUALLY(stream->backlog() == 0 && inbox.size() == 128);
}

TEST_F(StreamTest, UnpublishingEndsEvenIfTheServerSaysNothing)
{
    start(&Stream::publish);
    stream->close();
    EXPECT_EQ(nextCommand().name, u"closeStream"_s);
    // Finds nothing unread, so deleteStream is still held back while the client waits for the
    // server.
    roundTrip();
    EXPECT_THAT(streamLog.codes, IsEmpty());
    clock.advance(Stream::UnpublishTimeout);
    EXPECT_EVENTUALLY(streamLog.codes == QStringList{status::UnpublishSuccess});
}

TEST_F(StreamTest, FailsWhenTheServerProvidesNoStream)
{
    // A refusal, an id that no quint32 can hold, and silence until the timeout.
    const std::function<void(double)> answers[] = {
        [&](double transaction) { server->send(Command::error(transaction, {}).toMessage()); },
        [&](double transaction) { server->send(Command::result(transaction, 1e30).toMessage()); },
        [&](double) { clock.advance(Stream::CreateTimeout); },
    };
    for (const auto& answer : answers) {
        Stream refused(*connection);
        const StatusLog refusedLog(refused);
        refused.play(u"name"_s);
        answer(nextCommand().transaction);
        EXPECT_EVENTUALLY(refusedLog.codes == QStringList{status::StreamFailed});
    }
}

} // namespace
} // namespace pavilo::rtmp
