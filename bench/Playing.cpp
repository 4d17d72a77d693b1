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
    QList<double> peers;
    double shareShown = 0;
};

CpuUse measureCpu(Subject& ours, const QList<const Subject*>& peers)
{
    const auto cpuOfPeers = [&peers] {
        QList<double> seconds;
        for (const Subject* peer : peers)
            seconds.append(peer->cpuSeconds());
        return seconds;
    };
    pause(warmUp);
    const QJsonObject framesBefore = ours.ask(u"frames"_s);
    const double oursBefore = ours.cpuSeconds();
    const QList<double> peersBefore = cpuOfPeers();
    pause(span);
    const double oursUsed = ours.cpuSeconds() - oursBefore;
    const QList<double> peersAfter = cpuOfPeers();

    const double shown = shareShown(framesBefore, ours.ask(u"frames"_s));
    require(shown > 0.5, u"the stream did not play"_s);
    CpuUse use{100 * oursUsed / span.count(), {}, shown};
    for (qsizetype peer = 0; peer < peers.size(); ++peer)
        use.peers.append(100 * (peersAfter[peer] - peersBefore[peer]) / span.count());
    return use;
}

QString windowAt(int column)
{
    return u"%1x%2+%3+0"_s.arg(Stage::windowSize.width()).arg(Stage::windowSize.height()).arg(Stage::columnX(column));
}

// ffmpeg decoding the stream and showing nothing: the floor of what playing it can cost.
QStringList decodingOnly(const QString& server, const QString& application, const QString& name)
{
    return u"-v fatal -nostdin -rtmp_app %1 -rtmp_playpath %2 -i %3 -f null -"_s.arg(application, name, server)
        .split(u' ');
}

} // namespace

Figures measureDecoding(Stage& stage)
{
    const auto [server, application, name] = stage.stream(seed::FreeChannel);
    Comparison cpu;
    for (int run = 0; run < runs; ++run) {
        Subject ours(Stage::program(u"decoder"_s), {server, name});
        const Subject peer(u"ffmpeg"_s, decodingOnly(server, application, name));
        const CpuUse use = measureCpu(ours, {&peer});
        cpu.add(use.ours, use.peers[0]);
    }
    return {{u"decode_cpu"_s, cpu.figure(u"% of a core"_s)}};
}

// The client against four peers that play the same stream at the same time: mpv drawing through emulated OpenGL and
// through plain X11, ffplay, and ffmpeg decoding only, which is the floor.
Figures measureQuietRoom(Stage& stage)
{
    const auto [server, application, name] = stage.stream(seed::FreeChannel);
    const auto mpv = [&](const QString& output, int column) {
        return QStringList{u"--no-config"_s, u"--really-quiet"_s, u"--ao=pulse"_s, u"--vo="_s + output}
               + (output == u"gpu" ? QStringList{u"--gpu-sw=yes"_s} : QStringList())
               + QStringList{u"--geometry="_s + windowAt(column),
                             u"--stream-lavf-o=rtmp_app=%1,rtmp_playpath=%2"_s.arg(application, name), server};
    };
    const QStringList ffplay = u"-loglevel fatal -x %1 -y %2 -left %3 -top 0 -rtmp_app %4 -rtmp_playpath %5 -i %6"_s
                                   .arg(Stage::windowSize.width())
                                   .arg(Stage::windowSize.height())
                                   .arg(Stage::columnX(3))
                                   .arg(application, name, server)
                                   .split(u' ');

    Comparison cpu;
    Comparison cpuX11;
    Comparison cpuFfplay;
    Comparison cpuFloor;
    Comparison memory;
    Comparison memoryX11;
    for (int run = 0; run < runs; ++run) {
        const Subject gpu(u"mpv"_s, mpv(u"gpu"_s, 1));
        const Subject x11(u"mpv"_s, mpv(u"x11"_s, 2));
        const Subject player(u"ffplay"_s, ffplay);
        const Subject decoder(u"ffmpeg"_s, decodingOnly(server, application, name));
        const auto ours = stage.viewer(seed::Viewer, seed::FreeChannel);
        const CpuUse use = measureCpu(*ours, {&gpu, &x11, &player, &decoder});
        // A picture that comes too late is still decoded, but not drawn, and that must not pass for thrift.
        const double shownCpu = use.ours / use.shareShown;
        cpu.add(shownCpu, use.peers[0]);
        cpuX11.add(shownCpu, use.peers[1]);
        cpuFfplay.add(shownCpu, use.peers[2]);
        cpuFloor.add(shownCpu, use.peers[3]);
        const double oursMiB = ours->peakResidentMiB();
        memory.add(oursMiB, gpu.peakResidentMiB());
        memoryX11.add(oursMiB, x11.peakResidentMiB());
    }
    const QString percent = u"% of a core"_s;
    return {{u"room_cpu"_s, cpu.figure(percent)},
            {u"room_cpu_x11"_s, cpuX11.figure(percent)},
            {u"room_cpu_ffplay"_s, cpuFfplay.figure(percent)},
            {u"room_cpu_floor"_s, cpuFloor.figure(percent)},
            {u"room_memory"_s, memory.figure(u"MiB"_s)},
            {u"room_memory_x11"_s, memoryX11.figure(u"MiB"_s)}};
}

} // namespace pavilo::bench
