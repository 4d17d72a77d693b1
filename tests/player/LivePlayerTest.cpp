/*
 * Runs a LivePlayer against a media server in a process of its own and judges the broadcast from
 * outside: by a copy taken with ffmpeg, by a Recorder or a WatchPlayer on the same stream, and by
 * whether capture devices are still open. preview() builds the fixture's player anew, and goLive()
 * also publishes with it and waits for the start. Tests that go through several broadcasts must
 * therefore let one end, or change the stream's name, before the next. SIGSTOP freezes the server
 * where an answer must stay out.
 */
#include "media/Probes.h"
#include "media/TestSources.h"
#include "media/Tools.h"
#include "player/PlayerRig.h"
#include "rtmp/Command.h"
#include "rtmp/Link.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <csignal>

namespace pavilo::test {
namespace {

class Broadcasting : public PlayerTest {
protected:
    void preview()
    {
        // Emplacing destroys the player of an earlier call, so one test can run several
        // broadcasts. The new Reports starts with an empty list, but the announcements go on
        // counting.
        player.emplace(casterPhone.context, capture, presets);
        reports.emplace(*player);
        QObject::connect(&*player, &LivePlayer::cameraChanged, [this] { ++announcements; });
    }

    void goLive()
    {
        preview();
        player->play(channel, login);
        ASSERT_EVENTUALLY(reports->list.contains(u"started"));
    }

    void switchCamera()
    {
        // The flip, 0 to 1 or 1 to 0, comes before changeScreen(), which is told nothing but finds
        // the new number in vars.
        casterPhone.vars.select_cam ^= 1;
        player->changeScreen();
    }

    const MediaLogin login{u"caster"_s, u"key"_s, u"pavilo"_s};
    media::CaptureDevices& capture = casterPhone.capture;
    std::optional<LivePlayer> player;
    std::optional<Reports> reports;
    int announcements = 0;
};

TEST_F(Broadcasting, OtherProgramsSeeThePresetAndHearTheTone)
{
    goLive();
    const QTemporaryDir folder;
    const QString copy = folder.filePath(u"copy.flv"_s);
    // The streams are copied and not recoded, so the probes below see what the player itself
    // encoded.
    runTool(u"ffmpeg"_s,
            u"-analyzeduration 1500000 -rtmp_app live -rtmp_playpath storage/code -i %1 -t 3 -c copy %2"_s.arg(
                server.url(), copy));

    const auto probe = [&](const QString& question) {
        return runTool(u"ffprobe"_s, u"-of csv=p=0 %1 %2"_s.arg(question, copy)).trimmed();
    };
    // These are the preset's 320, "180" and 10; the height counts although it is given as a
    // string.
    EXPECT_EQ(probe(u"-select_streams v -show_entries stream=codec_name,width,height,r_frame_rate"_s),
              "flv1,320,180,10/1");
    EXPECT_EQ(probe(u"-select_streams a -show_entries stream=codec_name,sample_rate"_s), "nellymoser,44100");
    EXPECT_THAT(probe(u"-select_streams v -show_entries frame=pict_type"_s).replace('\n', "").toStdString(),
                testing::StartsWith("IPPPPPPIPPPPPPI"));

    // The first half second is skipped and one second is decoded to 16-bit samples, hence the
    // halved byte count below.
    const QByteArray raw = runTool(u"ffmpeg"_s, u"-i %1 -ss 0.5 -t 1 -f s16le -"_s.arg(copy));
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    const Tone tone = toneOf({samples, samples + raw.size() / 2}, 44100);
    EXPECT_NEAR(tone.hertz, media::testToneHertz, 10);
    // From 1.35 to 1.65 times the source's amplitude passes.
    EXPECT_NEAR(tone.amplitude, 1.5 * media::testToneAmplitude, 0.15 * media::testToneAmplitude);
}

TEST_F(Broadcasting, ASwitchGoesOnWithTheOtherCameraAndIsAnnouncedInPortraitOnly)
{
    goLive();
    switchCamera();
    EXPECT_EQ(announcements, 0);
    // The same stream name is published again below, and a name in use is refused, so this
    // broadcast has to be over first.
    player->stop();
    reports->untilClosed();

    casterPhone.vars.screen_type = u"P"_s;
    preview();
    player->play(channel, login);
    // No events have been processed since play(), so the connection cannot be up yet.
    switchCamera();
    EXPECT_EQ(announcements, 0) << "not connected yet";
    const Recorder recorder(server.url(), channel.casterStream);
    ASSERT_EVENTUALLY(recorder.videoLength() > 0);
    EXPECT_EQ(recorder.metaData, (QVariantMap{{u"scaleW"_s, 16}, {u"scaleH"_s, 9}}));

    const quint32 before = recorder.videoLength();
    switchCamera();
    EXPECT_EQ(announcements, 1);
    ASSERT_EVENTUALLY(recorder.videoLength() > before + 500);
    // Each track must be in order by itself, while audio and video may interleave. Equal
    // timestamps in a row pass.
    for (const auto type : {media::Packet::Type::Audio, media::Packet::Type::Video}) {
        QList<media::Packet> track = recorder.packets;
        track.removeIf([&](const media::Packet& packet) { return packet.type != type; });
        EXPECT_TRUE(std::ranges::is_sorted(track, {}, &media::Packet::timestamp));
    }
    EXPECT_EQ(reports->list, QStringList{u"started"_s});
}

TEST_F(Broadcasting, TheViewerIsToldOfTheEnd)
{
    goLive();
    WatchPlayer viewer(viewerPhone.context);
    Reports viewed(viewer);
    viewer.play(channel);
    // Metadata shows that the viewer is really attached; a stop before that would not test how it
    // learns of the end.
    ASSERT_EVENTUALLY(viewed.hasMetaData);

    player->stop();
    EXPECT_EQ(reports->untilClosed(), u"started, closed"_s);
    EXPECT_EQ(viewed.untilClosed(), u"started, closed"_s);
    EXPECT_EQ(viewerPhone.vars.player_event, CloseType::CasterClose);
    EXPECT_EQ(casterPhone.vars.player_event, CloseType::None);
}

TEST_F(Broadcasting, EveryEndReleasesTheDevices)
{
    preview();
    ASSERT_EVENTUALLY(reports->hasPicture());
    player->stop();
    // A switch after the stop must not open a camera again.
    switchCamera();
    EXPECT_FALSE(capture.anyOpen()) << "stopped before the start";

    goLive();
    EXPECT_TRUE(capture.anyOpen());
    player.reset();
    EXPECT_FALSE(capture.anyOpen()) << "destroyed";

    // The player before was destroyed without a wait for its end, so a new name keeps clear of
    // whatever the server still holds.
    channel.casterStream = u"second"_s;
    goLive();
    // The frozen server cannot answer the stop: the devices must be free at once, and "closed"
    // comes when the fake clock's deadlines expire.
    kill(server.pid(), SIGSTOP);
    player->stop();
    EXPECT_FALSE(capture.anyOpen()) << "stopped, with no answer yet";
    casterPhone.clock.expireDeadlines();
    EXPECT_EQ(reports->untilClosed(), u"started, closed"_s);

    // The channel keeps the address that SetUp() gave it, so the new server must take the same
    // port.
    ASSERT_TRUE(server.start(server.port()));
    goLive();
    server.stop();
    EXPECT_EQ(reports->untilClosed(), u"started, closed"_s);
    EXPECT_FALSE(capture.anyOpen()) << "the server was lost";

    preview();
    player->play(channel, login);
    EXPECT_EQ(reports->untilClosed(), u"not published, closed"_s);
    EXPECT_FALSE(capture.anyOpen()) << "the server was not there";
}

TEST_F(Broadcasting, ARefusedPublishIsReported)
{
    goLive();
    Phone rivalPhone;
    LivePlayer rival(rivalPhone.context, rivalPhone.capture, presets);
    Reports itsReports(rival);
    rival.play(channel, login);
    EXPECT_EQ(itsReports.untilClosed(), u"not published, closed"_s);
    EXPECT_FALSE(rivalPhone.capture.anyOpen());
}

TEST_F(Broadcasting, WithoutItsPresetOnlySoundIsPublished)
{
    casterPhone.vars.select_resolution = u"H"_s;
    goLive();
    const Recorder recorder(server.url(), channel.casterStream);
    // Enough packets have to come before the lack of video among them means anything.
    ASSERT_EVENTUALLY(recorder.packets.size() > 20);
    EXPECT_EQ(std::ranges::count(recorder.packets, media::Packet::Type::Video, &media::Packet::type), 0);
    EXPECT_FALSE(reports->hasPicture());
}

TEST_F(Broadcasting, TheLoginIsSentForOnesOwnChannelOnly)
{
    // A bare listener plays the server here, so that the arguments of the client's connect command
    // can be read directly.
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    channel.casterRtmpServer = u"rtmp://127.0.0.1:%1/live"_s.arg(listener.serverPort());

    for (const bool own : {true, false}) {
        channel.casterId = own ? login.id : u"someone"_s;
        preview();
        player->play(channel, login);
        ASSERT_EVENTUALLY(listener.hasPendingConnections());
        rtmp::Link link(listener.nextPendingConnection(), rtmp::Link::Role::Server);
        std::optional<rtmp::Command> connect;
        QObject::connect(&link, &rtmp::Link::received, [&](const rtmp::Message& message) {
            if (message.type == rtmp::MessageType::Command)
                connect = rtmp::Command::parse(message);
        });
        ASSERT_EVENTUALLY(connect.has_value());
        EXPECT_EQ(connect->arguments, (own ? QVariantList{u"caster"_s, u"key"_s, u"pavilo"_s} : QVariantList()));
    }
}

} // namespace
} // namespace pavilo::test
