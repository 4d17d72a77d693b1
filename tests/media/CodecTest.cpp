/*
 * Sends a generated flash and beep through a local media server, once per pair of codecs, and
 * checks that both leave the playback together. A feed publishes the stream, a recorder collects
 * its packets, and the rig plays them against a speaker whose time the test moves, so the checks
 * do not hang on the speed of the machine.
 */
#include "devserver/MediaServer.h"
#include "media/PlaybackRig.h"
#include "media/Probes.h"
#include "media/Tools.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::test {
namespace {

using media::Time;

struct Codecs {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    const char* arguments;
};

// Every second begins with a fifth of white and of a beep; the rest is teal and silent.
const QString flashAndBeep =
    u"-f lavfi -i color=0x208090:s=320x180:r=25,drawbox=c=white:t=fill:enable='lt(mod(n,25),5)'"
    " -f lavfi -i aevalsrc='0.5*sin(2*PI*700*t)*lt(mod(t,1),0.2)':s=48000 -g 10 "_s;

// Finds the first loud sample past `from` that follows more than half a second without one. Quiet
// samples inside a beep, near its zero crossings, are too short a gap to count. Gives nothing if
// no such beep has been written yet.
std::optional<qsizetype> beepAfter(const media::Samples& samples, qsizetype from, int rate)
{
    qsizetype lastLoud = 0;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) < 5000)
            continue;
        if (i > from && i - lastLoud > rate / 2)
            return i;
        lastLoud = i;
    }
    return std::nullopt;
}

using FromFfmpeg = testing::TestWithParam<Codecs>;

TEST_P(FromFfmpeg, PictureAndToneArriveInStep)
{
    devserver::MediaServer server;
    ASSERT_TRUE(server.start());
    const Feed feed(server.url(), u"show"_s, flashAndBeep + QLatin1StringView(GetParam().arguments));
    const Recorder recorder(server.url(), u"show"_s);
    ASSERT_EVENTUALLY(recorder.videoLength() > 2800);

    PlaybackRig rig;
    rig.play(recorder.packets);
    ASSERT_EVENTUALLY(!rig.speaker->samples().isEmpty());
    const int rate = rig.speaker->rate();
    std::optional<qsizetype> beep;
    // The speaker takes sound only 250 ms ahead of its time, so the time must move for the beep to
    // appear. A beep comes every second, so the first one past 750 ms starts by 1750 ms, within
    // the limit.
    for (Time time = 0ms; !(beep = beepAfter(rig.speaker->samples(), rate * 3 / 4, rate)); time += 150ms) {
        ASSERT_LT(time, 2s) << "no beep";
        rig.speaker->playUntil(time);
    }

    // A picture lasts 40 ms, so 45 ms to either side of the beep's start allows the flash to be
    // about one picture off.
    rig.speaker->playUntil(media::durationOf(*beep, rate) - 45ms);
    ASSERT_FALSE(rig.frames.isEmpty());
    EXPECT_EQ(rig.frames.last().size(), QSize(320, 180));
    EXPECT_THAT(colourAt(rig.frames.last()), IsNear(0x208090u, 8));
    rig.speaker->playUntil(media::durationOf(*beep, rate) + 45ms);
    EXPECT_THAT(colourAt(rig.frames.last()), IsNear(0xffffffu, 8));

    // Measures from 50 to 150 ms into the 200 ms beep, clear of both its edges.
    const Tone tone = toneOf(rig.speaker->samples().mid(*beep + rate / 20, rate / 10), rate);
    EXPECT_NEAR(tone.hertz, 700, 20);
    EXPECT_NEAR(tone.amplitude, 14000, 5000);
}

INSTANTIATE_TEST_SUITE_P(Codec, FromFfmpeg,
                         testing::Values(Codecs{"H264Aac", "-c:v libx264 -preset veryfast -bf 3 -c:a aac -ac 2"},
                                         Codecs{"H264Mp3", "-c:v libx264 -tune zerolatency -c:a libmp3lame -ar 44100"},
                                         Codecs{"H263Nellymoser", "-c:v flv -c:a nellymoser -ar 44100"},
                                         Codecs{"H263Nellymoser8k", "-c:v flv -c:a nellymoser -ar 8000"},
                                         Codecs{"H263Speex", "-c:v flv -c:a libspeex -ar 16000 -frames_per_packet 2"}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace pavilo::test
