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

struct CpuUse {
    double ours = 0; ///< in percent of a core
    double peers = 0;
    double shareShown = 0;
};

CpuUse measureCpu(Subject& ours, const Subject& peer)
{
    pause(warmUp);
    const QJsonObject framesBefore = ours.ask(u"frames"_s);
    const double oursBefore = ours.cpuSeconds();
    const double peerBefore = peer.cpuSeconds();
    pause(span);
    const double oursUsed = ours.cpuSeconds() - oursBefore;
    const double peerUsed = peer.cpuSeconds() - peerBefore;

    const double shown = shareShown(framesBefore, ours.ask(u"frames"_s));
    require(shown > 0.5, u"the stream did not play"_s);
    return {100 * oursUsed / span.count(), 100 * peerUsed / span.count(), shown};
}

} // namespace

Figures measureDecoding(Stage& stage)
{
    const auto [server, application, name] = stage.stream(seed::FreeChannel);
    Comparison cpu;
    for (int run = 0; run < runs; ++run) {
        Subject ours(Stage::program(u"decoder"_s), {server, name});
        const Subject peer(u"ffmpeg"_s, u"-v fatal -nostdin -rtmp_app %1 -rtmp_playpath %2 -i %3 -f null -"_s
                                            .arg(application, name, server)
                                            .split(u' '));
        const CpuUse use = measureCpu(ours, peer);
        cpu.add(use.ours, use.peers);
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
        const CpuUse use = measureCpu(*ours, peer);
        // A picture that comes too late is still decoded, but not drawn, and that must not pass for thrift.
        cpu.add(use.ours / use.shareShown, use.peers);
        memory.add(ours->peakResidentMiB(), peer.peakResidentMiB());
    }
    return {{u"room_cpu"_s, cpu.figure(u"% of a core"_s)}, {u"room_memory"_s, memory.figure(u"MiB"_s)}};
}

} // namespace pavilo::bench
