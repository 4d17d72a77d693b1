/*
 * Provides what the player tests share: a media server started for each test, a Phone each for
 * viewer and caster, and Reports, which turns a player's signals into a list of words that can be
 * compared whole. The two Phones have separate vars, clocks and devices, so what one side records
 * never shows up on the other.
 */
#pragma once

#include "devserver/MediaServer.h"
#include "media/CaptureDevices.h"
#include "model/ChannelInfo.h"
#include "model/GlobalVars.h"
#include "player/LivePlayer.h"
#include "player/WatchPlayer.h"
#include "support/FakeClock.h"
#include "support/FakeDevice.h"
#include "support/Wait.h"

#include <QVideoFrame>

namespace pavilo::test {

using namespace Qt::StringLiterals;

/// One client's share of a test.
struct Phone {
    GlobalVars vars{.select_resolution = u"16_9_SD"_s};
    FakeClock clock;
    FakeDevice device;
    media::CaptureDevices capture = media::CaptureDevices::forTests();
    // Declared after vars, clock and device because it is built from them, and members are
    // initialised in the order of their declaration.
    PlayerContext context{vars, clock, device, {1080, 1920, 72}};
};

// Its one key is the select_resolution that a Phone starts with; any other choice finds no preset.
inline const QVariantMap presets{{u"16_9_SD"_s, QVariantMap{{u"resolutionW"_s, 320},
                                                            {u"resolutionH"_s, u"180"_s},
                                                            {u"fps"_s, 10},
                                                            {u"quality"_s, 90},
                                                            {u"keyInterval"_s, 7},
                                                            {u"bandwidth"_s, 0}}}};

/// What a player has reported, in order.
struct Reports {
    explicit Reports(Player& player)
    {
        // With the sink as context, the connections end with this Reports, even if the player
        // outlives it.
        QObject::connect(&player, &Player::started, &sink, [this] { list += u"started"_s; });
        QObject::connect(&player, &Player::closed, &sink, [this] { list += u"closed"_s; });
        QObject::connect(&player, &Player::metaDataReceived, &sink, [this] { hasMetaData = true; });
        QObject::connect(&player, &Player::closeRequested, &sink, [this](CloseType type) {
            list += type == CloseType::StreamNotFoundClose  ? u"not found"_s
                    : type == CloseType::PublishFailedClose ? u"not published"_s
                                                            : u"other"_s;
        });
        player.setVideo(&sink);
    }

    bool hasPicture() const { return sink.videoFrame().isValid(); }

    /// The whole story, once the player has closed.
    QString untilClosed()
    {
        EXPECT_EVENTUALLY(list.contains(u"closed"));
        // Signals still under way get in here, so a second "closed" would show up in the list.
        processEvents();
        return list.join(u", ");
    }

    QVideoSink sink;
    QStringList list;
    bool hasMetaData = false;
};

class PlayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A failure here keeps the test's body from running.
        ASSERT_TRUE(server.start()) << server.errorString().toStdString();
        channel.casterRtmpServer = server.url();
    }

    devserver::MediaServer server;
    ChannelInfo channel{.casterId = u"caster"_s, .casterStream = u"storage/code"_s};
    Phone viewerPhone;
    Phone casterPhone;
};

} // namespace pavilo::test
