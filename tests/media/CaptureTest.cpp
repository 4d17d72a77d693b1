/*
 * Tests capture from a file, from named sources and from the machine's own microphone. The two
 * helpers open a device, gather what it signals until there is enough, and close it again, so that
 * the tests can measure colour or pitch and then expect nothing to be left open.
 */
#include "media/Camera.h"
#include "media/CaptureDevices.h"
#include "media/Microphone.h"
#include "media/Probes.h"
#include "media/Tools.h"
#include "support/Wait.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::test {
namespace {

using media::CaptureDevices;
using Turn = media::CaptureMode::Turn;

QList<QVideoFrame> film(media::Camera& camera, const media::CaptureMode& mode, int count)
{
    QList<QVideoFrame> frames;
    // Ends the connection on return; otherwise a later run of the same camera would write to a
    // list that is gone.
    const QObject context;
    QObject::connect(&camera, &media::Camera::captured, &context, [&](const QVideoFrame& frame) { frames += frame; });
    camera.open(mode);
    // A timeout does not leave the function, so the list may be shorter than asked. The caller's
    // value(7) then gives an empty frame.
    EXPECT_EVENTUALLY(frames.size() >= count);
    camera.close();
    return frames;
}

Tone listen(media::Microphone& microphone)
{
    media::Samples samples;
    const QObject context;
    QObject::connect(&microphone, &media::Microphone::captured, &context,
                     [&](const media::Sound& sound) { samples += sound.samples; });
    microphone.open();
    // One second of a single channel at 44100 samples a second, the rate that toneOf is told
    // below.
    EXPECT_EVENTUALLY(samples.size() >= 44100);
    microphone.close();
    return toneOf(samples, 44100);
}

TEST(Capture, AFileLoopsAndIsCroppedAndTurnedLikeASensor)
{
    // Red above blue, with green side margins that only a wide picture reaches.
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"a:clip.nut"_s);
    runTool(u"ffmpeg"_s,
            u"-f lavfi -i color=0x00ff00:s=320x180:d=0.2,drawbox=80:0:160:90:red:fill,drawbox=80:90:160:90:blue:fill"
            " -f lavfi -i sine=1000:r=48000:d=0.2 -ac 2 -c:v ffv1 -c:a pcm_s16le "_s
                + path);
    CaptureDevices devices({path}, path);
    EXPECT_EQ(devices.unusableSource(), QString());

    // Unturned, the whole 16:9 picture fits and its corners are green. Turned, it is 180 wide, and
    // a 16:9 crop keeps about 101 rows: source columns 109 to 211, inside the box from 80 to 240.
    // Clockwise, the red top comes to the right.
    const struct {
        Turn turn;
        QRgb topLeft, topRight;
    } cases[] = {{Turn::None, 0x00ff00, 0x00ff00},
                 {Turn::Clockwise, 0x0000ff, 0xff0000},
                 {Turn::Anticlockwise, 0xff0000, 0x0000ff}};
    for (const auto& c : cases) {
        // At 20 frames a second the eighth lies 350 ms in, past the end of the 200 ms clip, so
        // only a looping source gives it.
        const QVideoFrame frame = film(*devices.camera(0), {{160, 90}, 20, c.turn}, 8).value(7);
        EXPECT_EQ(frame.size(), QSize(160, 90));
        EXPECT_THAT(colourAt(frame, 0.05, 0.05), IsNear(c.topLeft, 6));
        EXPECT_THAT(colourAt(frame, 0.95, 0.05), IsNear(c.topRight, 6));
    }
    EXPECT_NEAR(listen(*devices.microphone()).hertz, 1000, 10);
    EXPECT_FALSE(devices.anyOpen());
}

TEST(Capture, ListsWhatItWasGiven)
{
    CaptureDevices nothing({u"none"_s}, u"none"_s);
    EXPECT_EQ(nothing.cameraCount(), 0);
    EXPECT_EQ(nothing.camera(0), nullptr);
    EXPECT_EQ(nothing.microphone(), nullptr);

    CaptureDevices laptop({u"test"_s}, u"/no/such.wav"_s);
    EXPECT_EQ(laptop.cameraCount(), 1);
    // An index past the last camera gives the first one, while an empty list gives null.
    EXPECT_EQ(laptop.camera(1), laptop.camera(0));
    EXPECT_EQ(laptop.unusableSource(), u"/no/such.wav"_s);
}

TEST(Capture, HearsTheMachinesMicrophone)
{
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        GTEST_SKIP() << "needs the sine source of scripts/headless";
    CaptureDevices devices;
    ASSERT_NE(devices.microphone(), nullptr);
    EXPECT_NEAR(listen(*devices.microphone()).hertz, 440, 30);
}

} // namespace
} // namespace pavilo::test
