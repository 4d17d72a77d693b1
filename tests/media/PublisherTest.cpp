/*
 * Tests the sending side: a publisher fed by test devices, and the video and audio encoders on
 * their own. The publisher test drives a pretend network backlog and watches the packets that come
 * out. The encoder tests run without a clock, passing in the time of each picture or block of
 * sound themselves.
 */
#include "media/Publisher.h"
#include "media/AudioEncoder.h"
#include "media/Camera.h"
#include "media/CaptureDevices.h"
#include "media/Microphone.h"
#include "media/TestSources.h"
#include "media/Tools.h"
#include "media/VideoEncoder.h"
#include "support/Wait.h"

using namespace std::chrono_literals;

namespace pavilo::test {
namespace {

using media::Packet;

TEST(Publisher, DropsVideoWhileTheNetworkIsBehindAndResumesWithAKeyFrame)
{
    auto devices = media::CaptureDevices::forTests();
    qint64 backlog = 0;
    QList<Packet> video;
    int audioPackets = 0;
    // Asks for the backlog through a reference, so the test can change it at will. The variables
    // stand before the publisher because its callbacks use them until it is destroyed.
    media::Publisher publisher([&] { return backlog; });
    QObject::connect(&publisher, &media::Publisher::packetReady, [&](const Packet& packet) {
        if (packet.type == Packet::Type::Video)
            video += packet;
        else
            ++audioPackets;
    });
    devices.camera(0)->open({{160, 90}, 25});
    devices.microphone()->open();
    // With so long a key interval, a second key frame can only come from the resumption.
    publisher.attachCamera(devices.camera(0), {.quality = 80, .keyInterval = 10000});
    publisher.attachMicrophone(devices.microphone(), 50);
    ASSERT_EVENTUALLY(video.size() >= 3);

    backlog = media::Publisher::videoBacklogLimit + 1;
    audioPackets = 0;
    // Sound must go on while video is held back; counting its packets also lets enough time pass
    // for the gap measured below.
    ASSERT_EVENTUALLY(audioPackets > 45);
    backlog = 0;
    ASSERT_EVENTUALLY(std::ranges::count_if(video, isKeyFrame) == 2);

    // Skips the first packet, the key frame that opens the stream. The one before the resumed key
    // frame is the last sent before the gap.
    const auto resumed = std::find_if(video.begin() + 1, video.end(), isKeyFrame);
    EXPECT_GT(resumed->timestamp - (resumed - 1)->timestamp, 300u);
}

TEST(VideoEncoder, HonoursQualityCapAndKeyInterval)
{
    constexpr int fps = 15;
    constexpr int seconds = 6;
    const auto source = media::testPictureSource(media::TestScene::Day);
    source->open({320, 180}, fps);
    QList<QVideoFrame> pictures;
    for (int i = 0; i < fps * seconds; ++i)
        pictures += source->read(media::durationOf(i, fps));

    struct Result {
        int frames = 0;
        qsizetype bytesPerSecond = 0;
    };
    // Takes a new encoder for each run over the same 90 pictures, so that the results can be
    // compared. A bandwidth of 0 sets no cap.
    const auto encode = [&](int quality, qsizetype bandwidth) {
        media::VideoEncoder encoder;
        Result result;
        for (int i = 0; i < pictures.size(); ++i) {
            const Packet packet{
                .body = encoder.encode(pictures[i], media::durationOf(i, fps), {quality, int(bandwidth), 20})};
            // An empty body is a picture dropped to keep to the cap. It does not count towards the
            // key interval, so every 20th packet is a key frame, not every 20th picture.
            if (!packet.body.isEmpty()) {
                EXPECT_EQ(isKeyFrame(packet), result.frames++ % 20 == 0);
            }
            result.bytesPerSecond += packet.body.size() / seconds;
        }
        return result;
    };

    const Result fine = encode(100, 0);
    EXPECT_EQ(fine.frames, pictures.size());
    EXPECT_LT(encode(30, 0).bytesPerSecond, fine.bytesPerSecond / 2);

    // At quality 100 the encoder may only drop pictures to meet the cap, while at 0 it may coarsen
    // them and must keep all 90.
    const qsizetype cap = fine.bytesPerSecond / 2;
    const Result fewerFrames = encode(100, cap);
    EXPECT_NEAR(fewerFrames.bytesPerSecond, cap, cap * 0.15);
    EXPECT_LT(fewerFrames.frames, pictures.size());
    const Result coarser = encode(0, cap);
    EXPECT_NEAR(coarser.bytesPerSecond, cap, cap * 0.15);
    EXPECT_EQ(coarser.frames, pictures.size());
}

TEST(AudioEncoder, TimestampsFollowTheSystemClockWhenTheMicrophoneDrifts)
{
    media::AudioEncoder encoder;
    media::Time last = -1ms;
    media::Time captured{};
    for (int i = 0; i < 500; ++i) {
        // A block of 882 samples lasts 20 ms at 44100 but comes every 20.2 ms. Counting samples
        // alone would fall about 100 ms behind by the end, well over the 40 allowed.
        captured = i * 20200us;
        // Delays of 0, 8 and 16 ms space the blocks unevenly, yet packet times must keep rising.
        const auto jitter = i % 3 * 8ms;
        for (const auto& packet : encoder.encode({captured + jitter, media::Samples(882)})) {
            EXPECT_GT(packet.time, last);
            last = packet.time;
        }
    }
    EXPECT_NEAR(last / 1ms, captured / 1ms, 40);
}

} // namespace
} // namespace pavilo::test
