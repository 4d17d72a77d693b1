/*
 * Finds the sound server's stream of one process, records only that stream with parec, and turns
 * the samples into the times at which beeps begin. The constructor blocks until the stream exists.
 * After that listen() runs as the recorder delivers output, so beeps are noted only while events
 * are being processed.
 */
#include "bench/BeepListener.h"

#include "bench/Wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace pavilo::bench {

namespace {

constexpr int sampleRate = 48000;
constexpr int loud = 5000;

std::optional<int> soundStreamOf(qint64 pid)
{
    QProcess pactl;
    pactl.start(u"pactl"_s, u"--format=json list sink-inputs"_s.split(u' '));
    pactl.waitForFinished();
    for (const QJsonValue stream : QJsonDocument::fromJson(pactl.readAllStandardOutput()).array()) {
        if (stream["properties"_L1]["application.process.id"_L1].toString().toLongLong() == pid)
            return stream["index"_L1].toInt();
    }
    // Not yet having a stream is no error, as the constructor keeps asking until there is one.
    return std::nullopt;
}

} // namespace

BeepListener::BeepListener(qint64 pid)
{
    std::optional<int> stream;
    waitFor(u"the client's sound"_s, [&] { return (stream = soundStreamOf(pid)).has_value(); });
    QObject::connect(&m_recorder, &QProcess::readyReadStandardOutput, [this] { listen(); });
    // The latency is the error of the measurement.
    m_recorder.start(u"parec"_s,
                     u"--monitor-stream=%1 --rate=%2 --channels=1 --format=s16ne --latency-msec=5"_s.arg(*stream)
                         .arg(sampleRate)
                         .split(u' '));
}

BeepListener::~BeepListener()
{
    m_recorder.kill();
    m_recorder.waitForFinished();
}

void BeepListener::listen()
{
    const double end = now();
    // The division rounds down, so half a sample stays buffered for the next call.
    QList<qint16> samples(m_recorder.bytesAvailable() / qint64(sizeof(qint16)));
    m_recorder.read(reinterpret_cast<char*>(samples.data()), samples.size() * qint64(sizeof(qint16)));
    for (qsizetype i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) < loud)
            ++m_quietSamples;
        else if (std::exchange(m_quietSamples, 0) > sampleRate / 2)
            m_beeps.append(end - double(samples.size() - i) / sampleRate);
    }
}

} // namespace pavilo::bench
