#pragma once

#include "media/CaptureDevices.h"
#include "media/Tools.h"
#include "model/GlobalVars.h"
#include "player/SoftwareVideoOutput.h"
#include "room/BroadcastForm.h"
#include "room/BroadcastingViewPage.h"
#include "services/APIManager.h"
#include "support/CasterSetUp.h"
#include "support/Channels.h"
#include "support/TestClient.h"
#include "support/TestWindow.h"

namespace pavilo::test {

/// The picture is on the screen. The software renderer draws it once a worker has scaled it; with a graphics card,
/// the software output has no player.
inline void awaitPicture(TestWindow& window, BroadcastingViewPage& room)
{
    ASSERT_EVENTUALLY(room.video()->player()->picture().isValid());
    const auto* output = window.await(QStringLiteral("vPlayer")).findChild<SoftwareVideoOutput*>();
    ASSERT_EVENTUALLY(!output->player() || !output->image().isNull());
}

/// Returns when the stream runs and the user is in the chat's viewer list.
inline BroadcastingViewPage& awaitLiveRoom(TestClient& client)
{
    auto& room = client.awaitPage<BroadcastingViewPage>();
    const QString id = client.services().holders.login_data->id;
    const QPointer<BroadcastingViewPage> open(&room);
    client.await([&] { return open && room.play_on() && room.chatComponent()->viewers()->find(id); },
                 QStringLiteral("the stream and the chat"));
    return room;
}

inline BroadcastingViewPage& watch(TestClient& client, const QString& code)
{
    enterChannel(client, code);
    return awaitLiveRoom(client);
}

/// Through the set-up page, into the caster's room before the start.
inline BroadcastingViewPage& openPreview(TestClient& client, bool portrait = false)
{
    enterCasterRoom(client, [portrait](BroadcastForm& form) { form.changeViewMode(portrait ? 1 : 0); });
    return client.awaitPage<BroadcastingViewPage>();
}

inline BroadcastingViewPage& goLive(TestClient& client, bool portrait = false)
{
    openPreview(client, portrait).broadcastingStartAlert();
    client.confirm();
    return awaitLiveRoom(client);
}

/// "WIDTH,HEIGHT" of the caster's picture as the media server passes it on, read by a program of others.
inline QString publishedSize(const ChannelInfo& record)
{
    const QUrl server(record.casterRtmpServer);
    return QString::fromLatin1(
        runTool(QStringLiteral("ffprobe"), QStringLiteral("-rtmp_app %1 -rtmp_playpath %2 -i %3 -select_streams v "
                                                          "-show_entries stream=width,height -of csv=p=0")
                                               .arg(server.path().mid(1), record.casterStream, server.toString()))
            .trimmed());
}

/// Waits for the room to go, and checks that it has left nothing behind.
inline void expectRoomGone(TestClient& client)
{
    client.await([&] { return client.navigator().isSettled() && !client.page<BroadcastingViewPage>(); },
                 QStringLiteral("the room to close"));
    const Services& services = client.services();
    EXPECT_FALSE(services.holders.channel_now_data);
    EXPECT_FALSE(services.holders.live_watch_data);
    EXPECT_EQ(services.vars.player_event, CloseType::None);
    EXPECT_FALSE(client.capture->anyOpen());
    EXPECT_FALSE(client.fake.device.isLandscape());
    EXPECT_FALSE(client.fake.device.autoOrients());
}

class RoomTest : public testing::Test {
protected:
    DevServer server;
    TestClient client{server};
};

/// One way for a room to end, and what the user reads afterwards.
struct Ending {
    const char* name;
    void (*cause)(DevServer& server, TestClient& client, const QString& code);
    const char* message;
};

inline std::string endingName(const testing::TestParamInfo<Ending>& info)
{
    return info.param.name;
}

inline void exitRoom(DevServer&, TestClient& client, const QString&)
{
    client.back();
    EXPECT_EQ(client.message(), QStringLiteral("방송(시청)을 종료하시겠습니까?"));
    client.confirm();
}

inline void goToBackground(DevServer&, TestClient& client, const QString&)
{
    client.fake.device.setActive(false);
    client.fake.device.setActive(true);
}

} // namespace pavilo::test
