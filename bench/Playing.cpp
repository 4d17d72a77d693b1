// What playing a stream costs. The client and its peer run at the same time, so a busy machine slows both alike.
#include "bench/Measures.h"
#include "bench/Stage.h"
#include "bench/Wait.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::bench {

namespace {

namespace seed = devserver::seed;

constexpr int runs = 3;
// Long enough for a peer to have probed the stream and caught up with it.
constexpr Seconds warmUp = 10s;
// Twice round the clip.
constexpr Seconds span = 16s;

void compareCpu(Subject& ours, const Subject& peer, Comparison& percentOfCore)
{
    pause(warmUp);
    const QJsonObject framesBefore = ours.ask(u"frames"_s);
    const double oursBefore = ours.cpuSeconds();
    const double peerBefore = peer.cpuSeconds();
    pause(span);
    const double oursUsed = ours.cpuSeconds() - oursBefore;
    const double peerUsed = peer.cpuSeconds() - peerBefore;

    // Leaving pictures out must not pass for thrift.
    const double shown = shareShown(framesBefore, ours.ask(u"frames"_s));
    require(shown > 0.5, u"the stream did not play"_s);
    percentOfCore.add(100 * oursUsed / shown / span.count(), 100 * peerUsed / span.count());
}

} // namespace

Figures measureDecoding(Stage& stage)
{
    const auto [server, application, name] = stage.stream(seed::FreeChannel);
    Comparison cpu;
    for (int run = 0; run < runs; ++run) {
        Subject ours(Stage::program(u"decoder"_s), {server, name});
        const Subject peer(u"ffmpeg"_s, u"-v error -nostdin -rtmp_app %1 -rtmp_playpath %2 -i %3 -f null -"_s
                                            .arg(application, name, server)
                                            .split(u' '));
        compareCpu(ours, peer, cpu);
    }
    return {{u"decode_cpu"_s, cpu.figure(u"% of a core"_s)}};
}

Figures measureQuietRoom(Stage& stage)
{
    const auto [server, application, name] = stage.stream(seed::FreeChannel);
    const QStringList mpvOptions{u"--no-config"_s,
                                 u"--really-quiet"_s,
                                 u"--vo=gpu"_s,
                                 u"--gpu-sw=yes"_s,
                                 u"--geometry=%1x%2+%3+0"_s.arg(Stage::windowSize.width())
                                     .arg(Stage::windowSize.height())
                                     .arg(Stage::columnX(1)),
                                 u"--stream-lavf-o=rtmp_app=%1,rtmp_playpath=%2"_s.arg(application, name),
                                 server};

    Comparison cpu;
    Comparison memory;
    for (int run = 0; run < runs; ++run) {
        const Subject peer(u"mpv"_s, mpvOptions);
        const auto ours = stage.viewer(seed::Viewer, seed::FreeChannel);
        compareCpu(*ours, peer, cpu);
        memory.add(ours->peakResidentMiB(), peer.peakResidentMiB());
    }
    return {{u"room_cpu"_s, cpu.figure(u"% of a core"_s)}, {u"room_memory"_s, memory.figure(u"MiB"_s)}};
}

} // namespace pavilo::bench
