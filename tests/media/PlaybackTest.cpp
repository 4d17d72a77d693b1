/*
 * Tests playback from packets to pictures and sound, and the buffer and timeline beneath it. Most
 * tests encode a short clip, push it into a rig and then wait for its events, its frames or the
 * samples its speaker was given. The rig's speaker stands still unless a test moves its time, and
 * sound is written at most 250 ms ahead of that time, so tests that need later sound advance it
 * step by step.
 */
#include "media/PlaybackRig.h"
#include "media/Probes.h"
#include "media/Tools.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::test {
namespace {

using media::Packet;
using media::Time;

// Pictures come every 50 ms, so a clip of one second runs from 0 to 950. The extra arguments stand
// after the first input and may add a second one.
QList<Packet> clip(double seconds, const QString& moreArguments = {})
{
    return encodeWithFfmpeg(
        u"-f lavfi -i testsrc=s=64x48:r=20:d=%1 %2 -c:v flv -g 5"_s.arg(QString::number(seconds), moreArguments));
}

QList<Packet> clipWithTone(double seconds)
{
    return clip(seconds, u"-f lavfi -i sine=500:d=%1 -c:a aac"_s.arg(seconds));
}

TEST(Playback, WaitsForTheBufferTimeAndStartsAgainAfterAStall)
{
    const QList<Packet> packets = clip(1);
    PlaybackRig rig;
    rig.playback.setBufferTime(450ms);
    // Raised as soon as playback starts, so that the second half must wait for the test to lower
    // it again.
    QObject::connect(&rig.playback, &media::Playback::bufferFull, [&] { rig.playback.setBufferTime(15s); });

    // The tenth packet is stamped 450 ms, which just fills the buffer time.
    rig.push(packets.first(10));
    ASSERT_EVENTUALLY(rig.events == u"FE");
    ASSERT_EVENTUALLY(Time(rig.frames.last().startTime()) == 450ms) << "raising the buffer time must not pause";

    rig.push(packets.sliced(10));
    // These ten packets span 450 ms, far less than 15 seconds, so playback must stay stopped.
    EXPECT_FALSE(waitUntil([&] { return rig.events != u"FE"; }, 200ms));
    // Lowering the time must start playback by itself, as no further packet arrives.
    rig.playback.setBufferTime(450ms);
    ASSERT_EVENTUALLY(rig.events == u"FEFE");
    EXPECT_EVENTUALLY(Time(rig.frames.last().startTime()) == 950ms);
}

TEST(Playback, PictureGoesOnWithoutAWorkingSpeaker)
{
    const QList<Packet> packets = clipWithTone(0.5);
    for (const bool unplugged : {true, false}) {
        PlaybackRig rig; // left alone, its speaker takes sound and never plays it
        // An unplugged speaker fails to open; the other opens but its time stays at 0. Pictures
        // must reach the end in both cases, so they cannot depend on the speaker's clock alone.
        if (unplugged)
            rig.speaker->unplug();
        rig.play(packets);
        ASSERT_EVENTUALLY(rig.events == u"FE");
        EXPECT_EVENTUALLY(Time(rig.frames.last().startTime()) >= 450ms);
    }
}

TEST(Playback, AnUnknownCodecLeavesTheOtherTrackPlaying)
{
    const auto withUnknown = [packets = clipWithTone(0.6)](Packet::Type type, char header) {
        QList<Packet> changed = packets;
        for (Packet& packet : changed) {
            // The first byte of a body names the codec in FLV.
            if (packet.type == type)
                packet.body[0] = header;
        }
        return changed;
    };

    PlaybackRig silent;
    silent.play(withUnknown(Packet::Type::Audio, '\xDF'));
    ASSERT_EVENTUALLY(silent.events == u"FE" && !silent.frames.isEmpty());
    EXPECT_TRUE(silent.speaker->samples().isEmpty());

    PlaybackRig blind;
    blind.play(withUnknown(Packet::Type::Video, '\x1D'));
    // The 250 ms of room hold 11025 samples at 44100 a second, so 10000 arrive without the time
    // being moved.
    ASSERT_EVENTUALLY(blind.speaker->samples().size() > 10000);
    EXPECT_NEAR(toneOf(blind.speaker->samples().mid(4000, 6000), 44100).hertz, 500, 10);
    EXPECT_TRUE(blind.frames.isEmpty());
}

TEST(Playback, SoundKeepsItsPlaceOverAGapAndFollowsTheVolume)
{
    QList<Packet> packets = clipWithTone(1.5);
    packets.removeIf(
        [](const Packet& p) { return p.type == Packet::Type::Audio && p.timestamp > 300 && p.timestamp < 700; });
    PlaybackRig rig;
    rig.play(packets);
    // Full volume must be written before it changes: the first check reads samples 4410 to 8820,
    // which are then already in.
    ASSERT_EVENTUALLY(rig.speaker->samples().size() > 10000);
    rig.playback.setVolume(0.25);
    // Steps of 200 ms stay within the 250 ms written ahead, so the speaker does not run dry on the
    // way.
    for (Time time = 200ms; time <= 800ms; time += 200ms)
        rig.speaker->playUntil(time);

    const auto amplitudeAt = [&](Time time) {
        return toneOf(rig.speaker->samples().mid(media::countIn(time, 44100), 4410), 44100).amplitude;
    };
    // FFmpeg's sine has an eighth of full scale, 4096, and a quarter of that is 1024. At 550 ms
    // the missing packets must have become silence, not have pulled later sound forward.
    EXPECT_NEAR(amplitudeAt(100ms), 4096, 200);
    EXPECT_EQ(amplitudeAt(550ms), 0);
    EXPECT_NEAR(amplitudeAt(800ms), 1024, 100);
    EXPECT_NEAR(rig.playback.time() / 1ms, 800, 30);
}

TEST(Playback, AFastSenderIsHeldBackUntilThereIsRoom)
{
    PlaybackRig rig;
    rig.play(clipWithTone(2.5));
    // The offset continues the timestamps where the first clip of 2.5 seconds ends.
    rig.push(clip(0.1), 2500);
    EXPECT_TRUE(rig.congested);
    ASSERT_EVENTUALLY(!rig.speaker->samples().isEmpty());
    for (Time time = 200ms; time <= 800ms; time += 200ms)
        rig.speaker->playUntil(time);
    EXPECT_EVENTUALLY(!rig.congested);
}

TEST(PacketBuffer, IsBoundedAndStillStartsWhenTimestampsStandStill)
{
    media::PacketBuffer buffer;
    buffer.setBufferTime(2s);
    const Packet megabyte{.body = QByteArray(1024 * 1024, '\x22')};
    // All timestamps are equal, so the buffer never spans its two seconds. It must start because
    // of its bytes, or a full buffer would wait for ever.
    for (int i = 0; i < 200; ++i)
        buffer.push(megabyte);
    EXPECT_TRUE(buffer.isCongested());
    EXPECT_TRUE(buffer.start());

    qsizetype held = 0;
    while (const auto packet = buffer.take(Packet::Type::Video))
        held += packet->body.size();
    EXPECT_LE(held, 2 * media::PacketBuffer::byteLimit);
    EXPECT_FALSE(buffer.isCongested());
}

TEST(Timeline, RunsOnOverWrapsLeapsAndPauses)
{
    constexpr auto audio = Packet::Type::Audio;
    constexpr auto video = Packet::Type::Video;
    // The steps share one timeline, so their order matters. A leap goes on from the furthest place
    // reached: 900000 lands on 40, and the 5 after it on 80. Four seconds between pictures count
    // as a pause and are kept. The late sound at 8000 is far from the last sound but near the last
    // picture, so it lands 25 ms before it.
    const struct {
        Packet::Type type;
        quint32 timestamp;
        int placed;
    } steps[] = {
        {video, 0xFFFFFFF0, 0}, {audio, 0xFFFFFFFA, 10}, {video, 24, 40},     {audio, 20, 36}, // the wrap
        {video, 900000, 40},    {audio, 900010, 50},     {video, 900040, 80},                  // a leap forward
        {audio, 5, 80},         {video, 25, 100},                                              // and back
        {video, 4025, 4100},    {video, 8025, 8100},     {audio, 8000, 8075},                  // sound after a pause
    };
    media::Timeline timeline;
    for (const auto& step : steps)
        EXPECT_EQ(timeline.place(step.type, step.timestamp) / 1ms, step.placed) << step.timestamp;
}

} // namespace
} // namespace pavilo::test
