// pavilo-bench FILE [NAME...] measures the named figures, or all, and records them in FILE. Run it by scripts/bench.
#include "bench/Measures.h"
#include "bench/Report.h"
#include "bench/Stage.h"

#include <QGuiApplication>

#include <iostream>

using namespace Qt::StringLiterals;
using namespace pavilo::bench;

namespace {

// Ties one run to the limits on its figures. take() looks each figure up by its limit's name, so a
// name here must be the one that run() files the figure under.
struct Measure {
    Figures (*run)(Stage&);
    QList<Limit> limits;
};

QList<Measure> allMeasures()
{
    return {
        {measureDecoding, {{u"decode_cpu"_s, 1.15}}},
        {measureQuietRoom,
         {{u"room_cpu"_s, 1.0},
          {u"room_cpu_x11"_s, 0.9},
          {u"room_cpu_ffplay"_s, 0.6},
          {u"room_cpu_floor"_s, 2.0},
          {u"room_memory"_s, 1.25},
          {u"room_memory_x11"_s, 1.0}}},
        {measureFirstFrame, {{u"first_frame"_s, 1.08}}},
        {measureLongRuns,
         {{u"av_offset_ms"_s, 45},
          {u"storm_dropped_percent"_s, 1},
          {u"storm_lost_lines"_s, 0},
          {u"storm_memory_growth"_s, 1.05}}},
        {measureListScaling, {{u"list_scaling"_s, 13}}},
        {measureColdStart, {{u"cold_start"_s, 1.5}}},
        {measureIdleFrames, {{u"idle_frames"_s, 0}}},
    };
}

QList<Measure> chosenMeasures(QStringList names)
{
    QList<Measure> measures = allMeasures();
    if (names.isEmpty())
        return measures;
    // Names are struck off as limits claim them, so whatever is left in the list afterwards
    // matched no figure. Asking for room_cpu and list_scaling leaves two measures with one limit
    // each; a name given twice does no harm, as removeAll takes both.
    for (Measure& measure : measures)
        measure.limits.removeIf([&names](const Limit& limit) { return names.removeAll(limit.name) == 0; });
    measures.removeIf([](const Measure& measure) { return measure.limits.isEmpty(); });
    if (!names.isEmpty())
        throw std::runtime_error("there is no figure named " + names.first().toStdString());
    return measures;
}

/// A missed limit is a result like any other; false means that there is none.
bool take(const Measure& measure, Report& report)
{
    try {
        // Each measure gets a stage of its own, built inside the try so that a failed setup is
        // recorded like a failed run.
        Stage stage;
        const Figures figures = measure.run(stage);
        for (const Limit& limit : measure.limits)
            report.add(limit, figures.value(limit.name));
        return true;
    } catch (const std::runtime_error& error) {
        // The failure is put down against every limit still chosen for this measure, and main()
        // goes on to the next.
        for (const Limit& limit : measure.limits)
            report.addFailure(limit, QString::fromUtf8(error.what()));
        return false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    try {
        // Names are checked before any measuring, so a misspelt one ends the program at once.
        const QList<Measure> measures = chosenMeasures(arguments.mid(2));
        Report report(arguments.value(1, u"bench.json"_s));
        bool complete = true;
        for (const Measure& measure : measures)
            complete &= take(measure, report);
        return complete ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        std::cerr << "pavilo-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
