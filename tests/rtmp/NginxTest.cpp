/*
 * Runs real client connections against the development media server and checks what a caster, a
 * viewer and a rival see of one another. Each test starts a server of its own, then builds
 * clients, whose constructor waits until they are connected. A caster must have its PublishStart
 * before a viewer plays, since playing a name without a broadcast ends the viewer's connection.
 * Media, data and status codes are gathered per client and compared afterwards.
 */
#include "Fixtures.h"

#include "devserver/MediaServer.h"
#include "rtmp/Stream.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace pavilo::rtmp {
namespace {

const QString name = u"storage/code"_s;
const QVariantMap aspect{{u"scaleW"_s, 16}, {u"scaleH"_s, 9}};

struct Client : QObject {
    explicit Client(const QString& address, const QVariantList& arguments = {})
    {
        connect(&stream, &Stream::mediaReceived, this, [this](const MediaPacket& packet) { packets.append(packet); });
        connect(&stream, &Stream::dataReceived, this,
                [this](const QString& handler, const QVariantList& values) { data[handler] = values.value(0); });
        connection.open(address, arguments);
        // ASSERT macros return from the function and cannot be used in a constructor, so a failure
        // here is recorded and the test goes on.
        EXPECT_EVENTUALLY(connection.isConnected());
    }

    void play()
    {
        stream.setBufferTime(2s);
        stream.play(name);
        ASSERT_EVENTUALLY(log.codes.contains(status::PlayStart));
    }

    void publish()
    {
        stream.publish(name);
        stream.sendData(u"@setDataFrame"_s, {u"onMetaData"_s, aspect});
        ASSERT_EVENTUALLY(log.codes.contains(status::PublishStart));
    }

    // Members are initialised in this order: the stream needs the connection, and both logs must
    // listen before the constructor opens it, or ConnectSuccess would be missed.
    Connection connection;
    Stream stream{connection};
    StatusLog connectionLog{connection};
    StatusLog log{stream};
    QList<MediaPacket> packets;
    QVariantMap data;
};

class Nginx : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()) << server.errorString().toStdString(); }

    devserver::MediaServer server;
};

TEST_F(Nginx, CarriesABroadcastFromStartToEnd)
{
    Client caster(server.url(), {u"user"_s, u"key"_s, u"partner"_s});
    caster.publish();
    Client viewer(server.url());
    viewer.play();

    // Key frames of several chunks, running into extended timestamps and past the acknowledgement window.
    for (quint32 i = 0; i < 150; ++i) {
        // The timestamp passes 24 bits at i = 7: 0xFFFF00 + 280 is 0x1000018, while i = 6 still
        // gives 0xFFFFF0.
        const MediaPacket video{MediaPacket::Type::Video, 0xFFFF00 + 40 * i, '\x12' + QByteArray(40'000, char(i))};
        const MediaPacket audio{MediaPacket::Type::Audio, video.timestamp + 1, '\x6e' + QByteArray(64, char(i))};
        caster.stream.sendMedia(video);
        caster.stream.sendMedia(audio);
        ASSERT_EVENTUALLY(viewer.packets.size() == 2) << i;
        // Taking the list empties it, so the next round again waits for exactly two packets.
        ASSERT_TRUE(std::exchange(viewer.packets, {}) == (QList{video, audio})) << i;
    }
    EXPECT_EQ(viewer.data[u"onMetaData"_s], aspect);

    caster.stream.close();
    ASSERT_EVENTUALLY(caster.log.codes.contains(status::UnpublishSuccess));
    // The log already holds ConnectSuccess, so a second code is what shows that the closing was
    // reported.
    ASSERT_EVENTUALLY(!viewer.connection.isConnected() && viewer.connectionLog.codes.size() > 1);
    EXPECT_EQ(viewer.log.codes.last(), status::PlayUnpublishNotify);
    EXPECT_THAT(viewer.connectionLog.codes, ElementsAre(status::ConnectSuccess, status::ConnectClosed));
}

TEST_F(Nginx, AViewerWhoLeavesIsNotToldThatTheBroadcastEnded)
{
    Client caster(server.url());
    caster.publish();
    Client viewer(server.url());
    viewer.play();
    viewer.stream.close();

    // A second stream starts only after the server has answered the closing of the first.
    Stream again(viewer.connection);
    const StatusLog againLog(again);
    again.play(name);
    ASSERT_EVENTUALLY(againLog.codes.contains(status::PlayStart));
    EXPECT_EQ(viewer.log.codes.last(), status::PlayStop);
    EXPECT_FALSE((viewer.log.codes + againLog.codes).contains(status::PlayUnpublishNotify));
}

TEST_F(Nginx, ReportsAMissingStreamAndATakenName)
{
    Client viewer(server.url());
    viewer.stream.play(name);
    // The server ends the connection after the failed play; waiting for that makes the list of
    // stream codes final.
    ASSERT_EVENTUALLY(viewer.connectionLog.codes.contains(status::ConnectClosed));
    EXPECT_THAT(viewer.log.codes, ElementsAre(status::PlayStreamNotFound));

    Client caster(server.url());
    caster.publish();
    Client rival(server.url());
    rival.stream.publish(name);
    EXPECT_EVENTUALLY(rival.log.codes == QStringList{status::PublishBadName});
}

} // namespace
} // namespace pavilo::rtmp
