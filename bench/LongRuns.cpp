/*
 * Keeps two rooms going side by side and compares their state early and late in the run. The quiet
 * room yields the lag between picture and sound, from the viewer's flashes and the beeps heard at
 * the sound server. The stormy room yields dropped pictures, lost chat lines and memory growth of
 * its viewer. Everything is set up before the storm starts, so that the counts taken just before
 * it serve as the baseline.
 */
#include "bench/BeepListener.h"
#include "bench/Measures.h"
#include "bench/Stage.h"
#include "bench/Storm.h"
#include "bench/TestClip.h"
#include "bench/Wait.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::bench {

namespace {

namespace seed = devserver::seed;

constexpr Seconds fullLength = 10min;

Seconds runLength()
{
    // An unset or unreadable variable gives 0 and so the full length.
    const int seconds = qEnvironmentVariableIntValue("PAVILO_BENCH_SECONDS");
    return seconds > 0 ? Seconds(seconds) : fullLength;
}

/// By how much the picture is behind the sound, over the last few flashes.
double pictureLagMs(Subject& viewer, const BeepListener& listener)
{
    constexpr qsizetype counted = 15;
    // Taking removes the flashes, so the late call sees only those that came after the early one.
    const QList<QJsonObject> flashes = viewer.take(u"flash"_s);
    require(!flashes.isEmpty() && !listener.beeps().isEmpty(), u"the quiet room has no picture or no sound"_s);

    QList<double> lags;
    for (const QJsonObject& flash : flashes.last(std::min(counted, flashes.size()))) {
        const double seen = flash["at"_L1].toDouble();
        // Each flash is paired with the beep nearest in time. Seen at 20.03 and heard at 20.00
        // gives 30 ms; a picture ahead of its sound gives a negative lag.
        const double heard = std::ranges::min(listener.beeps(), {}, [seen](double at) { return std::abs(seen - at); });
        lags.append(1000 * (seen - heard));
    }
    // Without this, a frozen picture would be judged by its old flashes.
    require(now() - flashes.last()["at"_L1].toDouble() < 5, u"the quiet room's picture has stopped"_s);
    return median(lags);
}

} // namespace

Figures measureLongRuns(Stage& stage)
{
    const Seconds length = runLength();
    const QString over = u" in %1 s"_s.arg(length.count());

    const auto quietViewer = stage.viewer(seed::Viewer2, seed::FreeChannel, 1);
    quietViewer->send(u"flashes"_s);
    // The viewer has to be playing first, as this waits for its sound stream.
    const BeepListener listener(quietViewer->pid());

    devserver::ChatRoom& room = stage.server().room(seed::BarsChannel);
    Storm storm(room);
    const auto caster = stage.caster(seed::BarsChannel);
    const auto viewer = stage.viewer(seed::Viewer, seed::BarsChannel);
    viewer->ask(u"check-lines"_s);
    pause(clip::keyFrameSeconds * 1s); // The first picture may stand until the sound has caught up with it.

    const QJsonObject framesBefore = viewer->ask(u"frames"_s);
    const double cpuBefore = viewer->cpuSeconds();
    storm.start();
    // In a run of 600 s the early values are taken at 60 s and the late ones at 600 s.
    pause(length / 10);
    const double earlyMemory = viewer->residentMiB();
    const double earlyLag = pictureLagMs(*quietViewer, listener);
    pause(length - length / 10);
    const double lateMemory = viewer->residentMiB();
    const double lateLag = pictureLagMs(*quietViewer, listener);
    const double cpu = (viewer->cpuSeconds() - cpuBefore) / length.count();
    const double shown = shareShown(framesBefore, viewer->ask(u"frames"_s));
    storm.stop();

    // The storm has stopped, so the number of lines said is final and the viewer can be checked
    // against it.
    const QJsonObject lines = viewer->ask(u"lines"_s, QString::number(storm.linesSaid()));
    require(room.chat.data().size() < storm.linesSaid() / 10, u"the caster did not trim"_s);
    return {
        {u"av_offset_ms"_s,
         {std::abs(lateLag),
          u"picture behind sound: %1 ms, then %2 ms"_s.arg(earlyLag, 0, 'f', 1).arg(lateLag, 0, 'f', 1) + over}},
        {u"storm_dropped_percent"_s, {100 * (1 - shown), u"at %1 % of a core"_s.arg(100 * cpu, 0, 'f', 1) + over}},
        {u"storm_lost_lines"_s, {lines["faults"_L1].toDouble(), u"of %1 lines"_s.arg(storm.linesSaid()) + over}},
        {u"storm_memory_growth"_s,
         {lateMemory / earlyMemory, u"%1 / %2 MiB"_s.arg(lateMemory, 0, 'f', 1).arg(earlyMemory, 0, 'f', 1) + over}},
    };
}

} // namespace pavilo::bench
