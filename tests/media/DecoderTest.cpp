/*
 * Feeds the video and audio decoders with packets made by FFmpeg, by hand or by damaging good
 * ones, and checks the colours, sizes and times of what comes out. Most tests go through one
 * helper that runs a whole list through a single decoder, so state carried from packet to packet
 * is tested too. The last test keeps its own pair of decoders alive through many rounds of
 * garbage.
 */
#include "media/AudioDecoder.h"
#include "media/PictureConverter.h"
#include "media/Probes.h"
#include "media/Tools.h"
#include "media/VideoDecoder.h"
#include "support/Wait.h"

#include <random>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::test {
namespace {

using media::Packet;

// Packet timestamps go in as milliseconds, and pictures give their start in microseconds. Nothing
// is flushed after the last packet, so a picture still held by the decoder is missing from the
// result.
std::deque<media::Picture> decode(const QList<Packet>& packets)
{
    media::VideoDecoder decoder;
    std::deque<media::Picture> pictures;
    for (const Packet& packet : packets)
        decoder.decode({std::chrono::milliseconds(packet.timestamp), packet.body}, pictures);
    return pictures;
}

TEST(VideoDecoder, GivesTrueColoursHoweverTheStreamCodesThem)
{
    const QRgb bars[] = {0xff0000, 0x00ff00, 0x0000ff, 0xc08040};
    // The drawing stays in RGB, so that only the coding appended below decides the matrix and
    // range of the stream.
    const QString source = u"-f lavfi -i color=red:s=256x64:d=0.08,format=rgb24,drawbox=64:0:64:64:0x00ff00:fill,"
                           "drawbox=128:0:64:64:blue:fill,drawbox=192:0:64:64:0xc08040:fill,format=rgb24,"_s;
    // Limited and full range, full chroma, and the BT.709 matrix with either range. As colourAt
    // reads BT.601, the converter has to bring them all to that.
    for (const QString& coding : {u"format=yuv420p"_s, u"format=yuvj420p"_s, u"format=yuv444p"_s,
                                  u"scale=out_color_matrix=bt709,format=yuv420p -colorspace bt709"_s,
                                  u"scale=out_color_matrix=bt709,format=yuvj420p -colorspace bt709"_s}) {
        const auto pictures = decode(encodeWithFfmpeg(source + coding + u" -c:v libx264 -tune zerolatency -qp 5"_s));
        // 0.08 seconds at FFmpeg's default of 25 pictures a second.
        ASSERT_EQ(pictures.size(), 2u);
        // As Qt's VideoOutput gets each picture, and as the software renderer draws it: at its own size, shrunk, and
        // at an odd width. A scaler that is kept from one picture to the next must keep their colours.
        media::PictureConverter converter;
        for (const media::Picture& picture : pictures) {
            const QVideoFrame frame = converter.convert(picture.frame());
            for (int bar = 0; bar < 4; ++bar)
                EXPECT_THAT(colourAt(frame, (bar + 0.5) / 4), IsNear(bars[bar], 5)) << coding.toStdString();
        }
        for (const QSize size : {QSize(256, 64), QSize(100, 30), QSize(101, 31)}) {
            for (const QImage& image : scaledImages(pictures, size)) {
                for (int bar = 0; bar < 4; ++bar) {
                    // Samples the middle of each bar, away from edges that scaling blurs: at width
                    // 101 these are columns 12, 37, 63 and 88.
                    EXPECT_THAT(image.pixelColor(int((bar + 0.5) / 4 * size.width()), size.height() / 2),
                                IsNear(bars[bar], 5))
                        << coding.toStdString() << " at " << size.width();
                }
            }
        }
    }
}

TEST(VideoDecoder, FollowsChangesOfSizeAndCodec)
{
    QList<Packet> packets;
    QList<QSize> expected;
    // The size changes within each codec, and the codec changes in between, all in one decoder.
    // Sizes such as 130 by 70 are no multiple of 16, so the padding of the coded blocks must be
    // cut off.
    for (const auto& [size, codec] : {std::pair{QSize(64, 48), u"libx264 -pix_fmt yuv420p"_s},
                                      {QSize(130, 70), u"libx264 -pix_fmt yuv420p"_s},
                                      {QSize(64, 48), u"flv"_s},
                                      {QSize(96, 54), u"flv"_s}}) {
        packets += encodeWithFfmpeg(
            u"-f lavfi -i testsrc=s=%1x%2:d=0.2 -c:v %3"_s.arg(size.width()).arg(size.height()).arg(codec));
        // 0.2 seconds at 25 pictures a second make five. Comparing the whole list also catches
        // pictures lost or repeated at a change.
        expected += QList<QSize>(5, size);
    }
    QList<QSize> sizes;
    for (const media::Picture& picture : decode(packets))
        sizes.append(picture.size());
    EXPECT_EQ(sizes, expected);
}

TEST(VideoDecoder, DecodesAndCropsVp6)
{
    // FFmpeg cannot encode VP6. This is the header of a key frame of 3 by 2 blocks, with arbitrary content.
    const QByteArray body = QByteArray::fromHex("14 42 3c 46 02 03 02 03") + QByteArray(400, 0);
    const auto pictures = decode({{.body = body}});
    ASSERT_EQ(pictures.size(), 1u);
    // Three by two blocks of 16 pixels make 48 by 32, less the 4 columns and 2 rows that are
    // cropped.
    EXPECT_EQ(pictures[0].size(), QSize(48 - 4, 32 - 2));
}

TEST(VideoDecoder, ShowsNothingFromADamagedPacketUntilTheNextKeyFrame)
{
    for (const QString& codec : {u"flv"_s, u"libx264 -pix_fmt yuv420p -tune zerolatency"_s}) {
        QList<Packet> packets = encodeWithFfmpeg(u"-f lavfi -i testsrc2=s=160x96:r=10:d=1 -g 5 -c:v "_s + codec);
        // Key frames lie at 0 and 500 ms. The packet at 200 ms is cut in half, and those at 300
        // and 400 build on it, so all three pictures must stay away, even if the decoder could
        // make something of them.
        const auto damaged = std::ranges::find(packets, 200u, &Packet::timestamp);
        damaged->body.truncate(damaged->body.size() / 2);

        QList<qint64> times;
        for (const media::Picture& picture : decode(packets))
            times.append(picture.startTime() / 1000);
        EXPECT_THAT(times, testing::ElementsAre(0, 100, 500, 600, 700, 800, 900)) << codec.toStdString();
    }
}

TEST(Decoders, RecoverFromAnyGarbage)
{
    const QList<Packet> sound = encodeWithFfmpeg(
        u"-f lavfi -i testsrc2=s=64x48:d=0.4 -f lavfi -i sine=500:d=0.4 -c:v libx264 -tune zerolatency -c:a aac"_s);
    media::VideoDecoder video;
    media::AudioDecoder audio;
    std::deque<media::Picture> pictures;
    media::Samples samples;
    const auto decodeOne = [&](const Packet& packet) {
        if (packet.type == Packet::Type::Video)
            video.decode({0ms, packet.body}, pictures);
        else
            samples += audio.decode(packet.body);
    };

    // A fixed seed gives the same garbage in every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        // Copies each packet, since the good ones are needed again in the next round and at the
        // end.
        for (Packet packet : sound) {
            // Half of the time this hits one of the first two bytes, where the headers are, and
            // otherwise any byte. The body must not be empty, or the remainder would divide by
            // zero.
            packet.body[random() % (random() % 2 ? 2 : packet.body.size())] = char(random());
            // The new length is drawn from twice the size, so about half of the packets stay
            // whole; a length of 0 is possible.
            packet.body.truncate(random() % (2 * packet.body.size()));
            decodeOne(packet);
        }
        pictures.clear();
        samples.clear();
    }

    // The same decoders must now give the full 0.4 seconds: ten pictures, and sound with at most
    // 50 ms missing.
    std::ranges::for_each(sound, decodeOne);
    EXPECT_EQ(pictures.size(), 10u);
    EXPECT_GT(audio.format().duration(samples.size()), 350ms);
}

} // namespace
} // namespace pavilo::test
