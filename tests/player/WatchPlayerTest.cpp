/*
 * Plays streams that ffmpeg arguments describe, through the media server, and checks how a
 * WatchPlayer buffers, takes its aspect from the metadata and reports each way a stream can end or
 * fail to start. What the player learns goes into the viewer's vars, which outlast a single
 * player, so some checks build on values left by an earlier one. Processes are frozen with SIGSTOP
 * to make a stall or a silent server. The layout test at the end needs no server.
 */
#include "media/Tools.h"
#include "player/PlayerRig.h"

#include <csignal>

namespace pavilo::test {
namespace {

class Watching : public PlayerTest {
protected:
    void startFeed()
    {
        channel.casterStream = u"show"_s;
        // A key frame every 5 frames at 15 a second lets a viewer who joins late have a picture
        // within a third of a second. metaData is read here, so it must be set before.
        feed.emplace(server.url(), channel.casterStream,
                     u"-f lavfi -i testsrc=s=160x90:r=15 -f lavfi -i sine -c:v flv -g 5 -c:a aac"_s + metaData);
    }

    void watch()
    {
        startFeed();
        player.play(channel);
        ASSERT_EVENTUALLY(reports.hasMetaData);
    }

    QString metaData;
    std::optional<Feed> feed;
    WatchPlayer player{viewerPhone.context};
    Reports reports{player};
    GlobalVars& vars = viewerPhone.vars;
};

TEST_F(Watching, BuffersLittleAtFirstAndAfterEveryStall)
{
    // A value unlike the default 16 would show if metadata without an aspect overwrote it.
    vars.player_scalew = 4;
    watch();
    EXPECT_EQ(vars.player_scalew, 4) << "metadata without an aspect leaves it";
    EXPECT_EQ(player.status(), Player::Status::Playing);
    ASSERT_EVENTUALLY(reports.hasPicture() && player.bufferTime() == WatchPlayer::mainBuffer);

    // Freezing the feed starves the stream but leaves it open, so this is a stall and not an end.
    kill(feed->pid(), SIGSTOP);
    ASSERT_EVENTUALLY(player.bufferTime() == WatchPlayer::startBuffer);
    const int stalledAt = player.position();
    EXPECT_GE(stalledAt, 2);
    kill(feed->pid(), SIGCONT);
    EXPECT_EVENTUALLY(player.bufferTime() == WatchPlayer::mainBuffer && player.position() > stalledAt);
}

TEST_F(Watching, TakesTheAspectFromTheMetadataUnlessItIsUnusable)
{
    // The order matters, as all cases share the viewer's vars. The first sets 4:3, the second is
    // unusable for its 0 and leaves that 4:3 standing, and the third, with only one side given,
    // goes back to 16:9 and not to 5:9.
    const std::pair<QString, QSize> cases[] = {{u" -metadata scaleW=4 -metadata scaleH=3"_s, {4, 3}},
                                               {u" -metadata scaleW=0 -metadata scaleH=7"_s, {4, 3}},
                                               {u" -metadata scaleW=5"_s, {16, 9}}};
    for (const auto& [arguments, aspect] : cases) {
        metaData = arguments;
        startFeed();
        WatchPlayer another(viewerPhone.context);
        const Reports itsReports(another);
        another.play(channel);
        ASSERT_EVENTUALLY(itsReports.hasMetaData);
        EXPECT_EQ(QSize(vars.player_scalew, vars.player_scaleh), aspect);
        feed->end();
        // The next case feeds the same stream name, so this one has to be over.
        ASSERT_EVENTUALLY(itsReports.list.contains(u"closed"));
    }
}

// As the room's view does when a broadcast is switched behind an administrator's cover.
TEST_F(Watching, ASinkThatIsHandedOverShowsNothingOfAnotherBroadcast)
{
    watch();
    ASSERT_EVENTUALLY(reports.hasPicture());
    player.setVideo(nullptr);
    player.setVideo(&reports.sink);
    EXPECT_TRUE(reports.hasPicture()) << "our own picture stands until the next";

    player.setVideo(nullptr);
    WatchPlayer next(viewerPhone.context);
    next.setVideo(&reports.sink);
    EXPECT_FALSE(reports.hasPicture());
}

TEST_F(Watching, TheCastersEndIsRecorded)
{
    watch();
    feed->end();
    EXPECT_EQ(reports.untilClosed(), u"started, closed"_s);
    EXPECT_EQ(vars.player_event, CloseType::CasterClose);
}

TEST_F(Watching, OurOwnStopIsNotTheCastersAndNeedsNoAnswer)
{
    watch();
    ASSERT_EVENTUALLY(reports.hasPicture());
    // The frozen server never answers, and no deadline is expired here: the player has to close by
    // itself.
    kill(server.pid(), SIGSTOP);
    player.stop();
    // A second stop must add no second "closed".
    player.stop();
    EXPECT_FALSE(reports.hasPicture());
    // The end is not reported from within stop() but later, from the event loop.
    EXPECT_EQ(reports.list.last(), u"started"_s);
    EXPECT_EQ(reports.untilClosed(), u"started, closed"_s);
    EXPECT_EQ(vars.player_event, CloseType::None);
    EXPECT_EQ(player.status(), Player::Status::Closed);
    EXPECT_EQ(player.position(), 0);
}

TEST_F(Watching, ALostServerClosesWithoutAReason)
{
    watch();
    server.stop();
    EXPECT_EQ(reports.untilClosed(), u"started, closed"_s);
    EXPECT_EQ(vars.player_event, CloseType::None);
}

TEST_F(Watching, AnUnknownStreamIsReportedOnce)
{
    // The player is stopped from within its own report, and still each word may come only once.
    QObject::connect(&player, &Player::closeRequested, &player, &Player::stop);
    player.play(channel);
    EXPECT_EQ(reports.untilClosed(), u"not found, closed"_s);
}

TEST_F(Watching, ADeadOrSilentServerCountsAsNotFound)
{
    kill(server.pid(), SIGSTOP);
    player.play(channel);
    // A frozen server gives neither an answer nor an error, so only the deadline can end the wait.
    viewerPhone.clock.expireDeadlines();
    EXPECT_EQ(reports.untilClosed(), u"not found, closed"_s);
    EXPECT_EQ(player.status(), Player::Status::Failed);

    // Now nothing listens at all, which must come out the same as silence.
    server.stop();
    WatchPlayer another(viewerPhone.context);
    Reports itsReports(another);
    another.play(channel);
    EXPECT_EQ(itsReports.untilClosed(), u"not found, closed"_s);
}

TEST_F(Watching, StopClosesBeforeAndWhileConnecting)
{
    for (const bool connecting : {false, true}) {
        WatchPlayer another(viewerPhone.context);
        Reports itsReports(another);
        if (connecting)
            another.play(channel);
        another.stop();
        EXPECT_EQ(itsReports.untilClosed(), u"closed"_s);
    }
}

TEST(WatchLayout, FitsAndTurnsThePicture)
{
    const QRectF tall(0, 0, 1080, 1920);
    // In landscape on a wide screen the height is 1080 less the 72 in Phone::context, 1008. At 4:3
    // that makes a width of 1344, and (1920 - 1344) / 2 puts it at 288. Upright, 16:9 at a width
    // of 1080 is 607.5 high. A portrait stream takes the full 1080 by 1920 and differs only in its
    // turn.
    const struct {
        GlobalVars vars;
        bool wide;
        QRectF area;
        int rotation;
    } cases[] = {
        {{}, false, {0, 0, 1080, 607.5}, 0},
        {{.screen_type = u"?"_s}, false, {0, 0, 1080, 607.5}, 0},
        {{.player_scalew = 4, .player_scaleh = 3}, true, {288, 0, 1344, 1008}, 0},
        {{.screen_type = u"P"_s, .encode_h264 = u"Y"_s}, true, tall, 0},
        {{.screen_type = u"P"_s, .camera_type = u"front"_s}, false, tall, -90},
        {{.screen_type = u"P"_s, .camera_type = u"back"_s}, false, tall, 90},
        {{.screen_type = u"P"_s, .device_type = u"iPhone"_s, .camera_type = u"front"_s}, false, tall, 90},
    };
    for (const auto& c : cases) {
        // c is a reference into the array, so this difference is the case's index.
        SCOPED_TRACE(&c - cases);
        Phone phone{c.vars};
        WatchPlayer player(phone.context);
        // The screen changes after the player was built, so playerResize() has to pick up the new
        // shape.
        if (c.wide)
            phone.device.setAspectRatio(Device::AspectRatio::Landscape);
        player.playerResize();
        EXPECT_EQ(player.videoArea(), c.area);
        EXPECT_EQ(player.videoRotation(), c.rotation);
    }
}

} // namespace
} // namespace pavilo::test
