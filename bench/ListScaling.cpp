/*
 * Measures how the time to merge and sort a live list grows with its length. Answers makes the two
 * server answers for a given count, Google Benchmark times mergeAndSort() on them, and CpuTimes
 * collects the results instead of printing them. The figure is the time for 5000 channels over
 * that for 500, so linear growth gives about 10 and quadratic growth about 100.
 */
#include "bench/Measures.h"
#include "bench/Stage.h"
#include "bench/Wait.h"
#include "devserver/Records.h"
#include "lists/ChannelMerge.h"
#include "lists/LiveOrder.h"
#include "model/EventRanking.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace pavilo::bench {

namespace {

constexpr int few = 500;
constexpr int many = 5000;
constexpr int runs = 9;

// Parsed from text like a server's answer, so that the records share no memory.
QVariant asReceived(const QVariantList& list)
{
    return QJsonDocument::fromJson(QJsonDocument(QJsonArray::fromVariantList(list)).toJson()).toVariant();
}

/// The two answers that a live list is made from, each in an order of its own.
struct Answers {
    explicit Answers(int count)
    {
        devserver::State state;
        const devserver::Addresses addresses;
        const devserver::Records records{state, addresses};
        // The fixed seed gives the same lists every time, so runs differ only in timing.
        QRandomGenerator random(1);
        QVariantList entries;
        QVariantList objects;
        for (int number = 0; number < count; ++number) {
            const devserver::Channel& channel = state.addChannel({.casterId = u"caster%1"_s.arg(number),
                                                                  .title = u"오늘의 방송 %1"_s.arg(number),
                                                                  .users = random.bounded(300)});
            entries.append(records.listEntry(channel));
            objects.append(records.channel(channel));
        }
        // The merge has to match channels by their content, as equal positions no longer mean the
        // same channel.
        std::ranges::shuffle(objects, random);
        mediaList = asReceived(entries);
        channels = asReceived(objects);
    }

    QList<ChannelInfo> mergeAndSort() const
    {
        return sortChannelList(ChannelMerge::live(mediaList, channels, devserver::Channel().partnerCode), {},
                               SortKey::Users);
    }

    QVariant mediaList;
    QVariant channels;
};

class CpuTimes : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& report : reports)
            milliseconds.append(report.GetAdjustedCPUTime());
    }

    QList<double> milliseconds;
};

} // namespace

Figures measureListScaling(Stage&)
{
    // The order matters: results arrive in order of registration, and the loop below takes index 0
    // as many and index 1 as few.
    for (const int count : {many, few}) {
        const Answers answers(count);
        require(answers.mergeAndSort().size() == count, u"the merge has lost channels"_s);
        // Captured by value, because answers is gone by the time the benchmarks run.
        const auto body = [answers](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(answers.mergeAndSort());
        };
        benchmark::RegisterBenchmark("mergeAndSort", body)->Arg(count)->Unit(benchmark::kMillisecond);
    }

    Comparison time;
    for (int run = 0; run < runs; ++run) {
        // A fresh reporter for each run keeps indexes 0 and 1 on that run's results.
        CpuTimes times;
        benchmark::RunSpecifiedBenchmarks(&times, "mergeAndSort");
        time.add(times.milliseconds.at(0), times.milliseconds.at(1));
    }
    // The registry is global to the library and would otherwise keep these for a later run.
    benchmark::ClearRegisteredBenchmarks();
    return {{u"list_scaling"_s, time.figure(u"ms"_s)}};
}

} // namespace pavilo::bench
