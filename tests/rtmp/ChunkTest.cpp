/*
 * Feeds hand-written RTMP chunks to the reader and compares the messages that come out, with one
 * check of the writer's bytes. Valid streams go through a helper that also varies how the input is
 * cut up. Hostile streams must leave the reader failed, whereas a single message that is too long
 * is merely skipped.
 */
#include "Fixtures.h"

#include "rtmp/Limits.h"

namespace pavilo::rtmp {
namespace {

constexpr auto Audio = MessageType::Audio;
constexpr auto Video = MessageType::Video;

void expectMessages(const QByteArray& bytes, const QList<Message>& expected)
{
    // The same bytes are fed one at a time, in sevens and all at once, because the network may cut
    // them anywhere, even inside a header. After each piece the reader is drained, as one piece
    // can complete several messages.
    for (const qsizetype pieceSize : {qsizetype(1), qsizetype(7), bytes.size()}) {
        ChunkReader reader;
        QList<Message> messages;
        for (qsizetype position = 0; position < bytes.size(); position += pieceSize) {
            reader.feed(bytes.mid(position, pieceSize));
            while (const auto message = reader.next())
                messages.append(*message);
        }
        EXPECT_FALSE(reader.failed());
        EXPECT_EQ(messages, expected) << "in pieces of " << pieceSize;
    }
}

TEST(Chunks, ShortHeadersInheritFromTheLastOne)
{
    // The top two bits of the first byte tell how much of the header is left out. Times after the
    // first are differences: 1000, then +20 and +10. The bare c4 repeats the +10 to reach 1040,
    // and the last adds 1.
    expectMessages(hex("04 0003e8 000001 08 01020000 61"
                       "44 000014 000002 09 6262"
                       "84 00000a 6363"
                       "c4 6464"
                       "44 000001 000000 08"),
                   {{Audio, 0x201, 1000, "a"},
                    {Video, 0x201, 1020, "bb"},
                    {Video, 0x201, 1030, "cc"},
                    {Video, 0x201, 1040, "dd"},
                    {Audio, 0x201, 1041, ""}});
}

TEST(Chunks, StreamsInterleaveAndCanBeAborted)
{
    // Stream numbers in the longer forms start at 64: 64 + 5 = 69, and 64 + 5 + 256 = 325. The
    // abort names 0x145 = 325 and is itself split into two chunks, so the unfinished "bb" is
    // dropped and only "c" arrives there.
    expectMessages(hex("02 000000 000004 01 00000000 00000002"  // two bytes a chunk from here on
                       "00 05 000001 000003 08 01000000 6161"   // stream 69
                       "01 0501 000002 000003 09 01000000 6262" // stream 325
                       "c1 0500 61"                             // 69 again, in its long form
                       "02 000000 000004 02 00000000 0000 c2 0145"
                       "01 0501 000003 000001 09 01000000 63"),
                   {{Audio, 1, 1, "aaa"}, {Video, 1, 3, "c"}});
}

TEST(Chunks, ExtendedTimestampsRepeatOnContinuationsAndWrap)
{
    // 129 bytes are one more than the default chunk of 128, so a continuation is needed, and it
    // repeats the extended timestamp. The next message adds 0x20 to 0xFFFFFFF0, which wraps round
    // to 0x10.
    const Message late{Video, 1, 0xFFFFFFF0, QByteArray(128, 'a') + 'b'};
    const QByteArray bytes =
        hex("06 ffffff 000081 09 01000000 fffffff0") + QByteArray(128, 'a') + hex("c6 fffffff0 62");
    EXPECT_EQ(ChunkWriter().write(late), bytes);
    expectMessages(bytes + hex("46 000020 000001 09 63"), {late, {Video, 1, 0x10, "c"}});
}

TEST(Chunks, AMessageTooLongToKeepIsPassedOver)
{
    // Two at once, in chunks of 4 MiB: kept, they would be more than may be left unfinished.
    QByteArray bytes = hex("02 000000 000004 01 00000000 00400000");
    const QByteArray chunk(4 * limits::MiB, 'x');
    for (const char id : {4, 6})
        bytes += id + hex("000000 800001 09 01000000") + chunk;
    // Each message announces 0x800001 bytes, that is two chunks of 4 MiB and one byte more. The
    // two streams take turns, so both are unfinished at the same time.
    for (const QByteArray& rest : {chunk, QByteArray("x")}) {
        for (const char id : {4, 6})
            bytes += char(0xC0 | id) + rest;
    }
    // Reuses one of the two streams: this arrives only if the skipped bytes were counted exactly.
    bytes += hex("04 000001 000001 09 01000000 61");

    ChunkReader reader;
    QList<Message> messages;
    for (qsizetype position = 0; position < bytes.size(); position += limits::MiB / 3) {
        reader.feed(bytes.mid(position, limits::MiB / 3));
        while (const auto message = reader.next())
            messages.append(*message);
    }
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(messages, (QList<Message>{{Video, 1, 1, "a"}}));
}

TEST(Chunks, HostileInputFailsTheReader)
{
    QByteArray manyStreams;
    // Runs up to and including the limit, which makes one stream too many. The messages are empty
    // and thus complete, so it is the number of streams that fails and not unfinished data.
    for (int id = 0; id <= limits::ChunkStreams; ++id)
        manyStreams += hex("01") + char(id) + char(id >> 8) + hex("000000 000000 08 01000000");
    QByteArray neverFinished = hex("02 000000 000004 01 00000000 00400000");
    // Four messages of 8 MiB, each one byte shorter than those passed over above, and each stops
    // after its first 4 MiB.
    for (char id = 3; id < 7; ++id)
        neverFinished += id + hex("000000 800000 09 01000000") + QByteArray(0x400000, 'x');

    const std::pair<const char*, QByteArray> cases[] = {
        {"continuation of nothing", hex("c4")},
        {"chunk size zero", hex("02 000000 000004 01 00000000 00000000")},
        {"truncated chunk size", hex("02 000000 000002 01 00000000 0100")},
        {"length changed half-way",
         hex("04 000000 000100 09 01000000") + QByteArray(128, 'x') + hex("44 000000 000001 09")},
        {"too many streams", manyStreams},
        {"too much left unfinished", neverFinished},
    };
    for (const auto& [what, bytes] : cases) {
        ChunkReader reader;
        reader.feed(bytes);
        // Some cases begin with valid chunks, so the reader is run until it yields nothing more
        // before its state is checked.
        while (reader.next()) { }
        EXPECT_TRUE(reader.failed()) << what;
    }
}

} // namespace
} // namespace pavilo::rtmp
