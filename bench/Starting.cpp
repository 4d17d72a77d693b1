// How soon things appear, and that they then come to rest.
#include "bench/Measures.h"
#include "bench/Stage.h"
#include "bench/TestClip.h"
#include "bench/Wait.h"
#include "media/Flv.h"
#include "rtmp/Stream.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::bench {

namespace {

namespace seed = devserver::seed;

/// Plays the stream from now on, and tells when two seconds of it from a key frame have arrived.
double awaitTwoSeconds(const StreamAddress& address)
{
    // Connects afresh on each call and blocks until the packets have come. keyFrame is in the
    // stream's milliseconds, arrival in seconds of now().
    rtmp::Connection connection;
    std::optional<rtmp::Stream> stream;
    std::optional<quint32> keyFrame;
    std::optional<double> arrival;

    const auto receive = [&](const rtmp::MediaPacket& packet) {
        if (!keyFrame && packet.type == rtmp::MediaPacket::Type::Video) {
            // A configuration packet sets up the decoder and holds no picture, so it does not
            // start the count.
            if (const auto tag = media::flv::parseVideo(packet.body); tag && tag->isKeyFrame && !tag->configuration)
                keyFrame = packet.timestamp;
        }
        // Packets of any type count here. After a key frame at 8000, the first packet stamped
        // 10000 or later sets the arrival, and later ones leave it alone.
        if (keyFrame && !arrival && packet.timestamp >= *keyFrame + 2000)
            arrival = now();
    };
    QObject::connect(&connection, &rtmp::Connection::statusReceived, [&](const QString& code) {
        if (code != rtmp::status::ConnectSuccess)
            return;
        // Connected before play() so that no packet is missed. The stream can be made only now
        // that the connection has succeeded.
        QObject::connect(&stream.emplace(connection), &rtmp::Stream::mediaReceived, receive);
        stream->play(address.name);
    });
    connection.open(address.server);
    waitFor(u"two seconds of the stream"_s, [&] { return arrival.has_value(); });
    return *arrival;
}

double millisecondsUntil(const QJsonObject& event, double start)
{
    // Both times are in seconds and must come from the same clock.
    return 1000 * (event["at"_L1].toDouble() - start);
}

} // namespace

Figures measureFirstFrame(Stage& stage)
{
    constexpr int runs = 7;
    const StreamAddress address = stage.stream(seed::FreeChannel);
    const double keyFrameAt = awaitTwoSeconds(address);
    Comparison wait;
    for (int run = 0; run < runs; ++run) {
        const auto client = stage.client(seed::Viewer);
        client->ask(u"aim"_s, seed::FreeChannel);

        // The wait depends on when the next key frame comes, so the taps are spread evenly between two of them.
        const double phase = clip::keyFrameSeconds * (run + 0.5) / runs;
        // Sleeps until the time since keyFrameAt is a whole number of intervals plus the phase.
        // With an interval of 2 s, a phase of 1 s and 5.5 s gone, the remainder is 0.5, so it
        // sleeps 1.5 s and taps at 7 s.
        pause(Seconds(clip::keyFrameSeconds - std::fmod(now() - keyFrameAt - phase, clip::keyFrameSeconds)));
        const double tappedAt = now();
        client->send(u"tap"_s);
        // This starts right after the tap, so both wait for the same stretch of the stream. The
        // client's picture event carries its own time, so collecting it afterwards adds nothing to
        // its wait.
        const double arrival = awaitTwoSeconds(address);
        wait.add(millisecondsUntil(client->await(u"picture"_s), tappedAt), 1000 * (arrival - tappedAt));
    }
    return {{u"first_frame"_s, wait.figure(u"ms"_s)}};
}

Figures measureColdStart(Stage& stage)
{
    constexpr int runs = 11;
    const auto startClient = [&] {
        // The client is killed when this returns, so it never runs beside the empty window it is
        // compared with.
        const auto client = stage.client({});
        return millisecondsUntil(client->await(u"row"_s), client->launchedAt());
    };
    const auto startEmptyWindow = [] {
        Subject window(Stage::program(u"empty-window"_s),
                       {QString::number(Stage::windowSize.width()), QString::number(Stage::windowSize.height())});
        return millisecondsUntil(window.await(u"frame"_s), window.launchedAt());
    };

    // The first launch on a machine also fills the caches of fonts and shaders.
    startEmptyWindow();
    // Waiting for an answer lets the client get fully up before it is killed.
    stage.client({})->ask(u"aim"_s, seed::FreeChannel);

    Comparison wait;
    for (int run = 0; run < runs; ++run)
        wait.add(startClient(), startEmptyWindow());
    return {{u"cold_start"_s, wait.figure(u"ms"_s)}};
}

Figures measureIdleFrames(Stage& stage)
{
    constexpr int runs = 3;
    QList<double> counts;
    for (int run = 0; run < runs; ++run) {
        const auto client = stage.client(seed::Viewer);
        client->ask(u"settings"_s);
        pause(2s); // Its pictures load.
        // The counter runs from the client's start, so only the difference over the ten seconds
        // tells of idle drawing.
        const int before = client->ask(u"frames"_s)["drawn"_L1].toInt();
        pause(10s);
        counts.append(client->ask(u"frames"_s)["drawn"_L1].toInt() - before);
    }
    // The median is the value held against a limit, while the highest count is only told in the
    // detail.
    return {{u"idle_frames"_s, {median(counts), u"%1 runs, at most %2"_s.arg(runs).arg(std::ranges::max(counts))}}};
}

} // namespace pavilo::bench
