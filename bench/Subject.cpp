/*
 * Runs a program as a child process and talks to it in lines: commands go to its standard input,
 * and JSON events come back on its standard output. Events are queued by name in m_events until
 * await() or take() fetches them, so one that arrives while another is awaited is not lost. CPU
 * time and memory are read from the system, without the program's help.
 */
#include "bench/Subject.h"

#include "bench/TestClip.h"
#include "bench/Wait.h"

#include <QFile>
#include <QJsonDocument>

#include <csignal>
#include <ctime>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace pavilo::bench {

Subject::Subject(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    m_process.setProcessEnvironment(environment);
    // Standard error goes straight to the terminal and cannot mix with the events.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child before the program starts. The kernel then kills it when its parent dies,
    // even if no destructor runs.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Taken before the start, so that creating the process counts as launch time.
    m_launchedAt = now();
    m_process.start(program, arguments);
    require(m_process.waitForStarted(), u"cannot run "_s + program);
}

Subject::~Subject()
{
    m_process.kill();
    m_process.waitForFinished();
}

void Subject::send(const QString& command, const QString& argument)
{
    m_process.write(u"%1 %2\n"_s.arg(command, argument).toUtf8());
    m_process.waitForBytesWritten();
}

QJsonObject Subject::await(const QString& event)
{
    waitFor(u"\"%1\" from %2"_s.arg(event, m_process.program()), [&] {
        // Checked on every round, so a program that has ended is reported as such and not as a
        // timeout.
        requireRunning();
        readEvents();
        return !m_events[event].isEmpty();
    });
    return m_events[event].takeFirst();
}

QJsonObject Subject::ask(const QString& command, const QString& argument)
{
    send(command, argument);
    return await(command);
}

QList<QJsonObject> Subject::take(const QString& event)
{
    readEvents();
    // Does not wait, and gives an empty list if there are none.
    return m_events.take(event);
}

double Subject::cpuSeconds() const
{
    requireRunning();
    // This clock covers all threads of the process.
    clockid_t clock{};
    timespec used{};
    require(clock_getcpuclockid(pid_t(pid()), &clock) == 0 && clock_gettime(clock, &used) == 0,
            u"cannot read the CPU time of "_s + m_process.program());
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

void Subject::requireRunning() const
{
    require(m_process.state() == QProcess::Running, m_process.program() + u" has ended"_s);
}

void Subject::readEvents()
{
    // Only whole lines are read; a partial one waits for the next call.
    while (m_process.canReadLine()) {
        const QJsonObject event = QJsonDocument::fromJson(m_process.readLine()).object();
        m_events[event["event"_L1].toString()].append(event);
    }
}

double Subject::memoryStatus(QByteArrayView field) const
{
    requireRunning();
    QFile status(u"/proc/%1/status"_s.arg(pid()));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.simplified().split(' ').value(1).toDouble() / 1024;
    }
    throw std::runtime_error("cannot read the memory of " + m_process.program().toStdString());
}

double shareShown(const QJsonObject& before, const QJsonObject& after)
{
    const auto gain = [&](QLatin1StringView name) { return after[name].toDouble() - before[name].toDouble(); };
    // At 30 pictures a second, 270 more pictures in 10 s give 0.9. The cap keeps slight timing
    // errors from exceeding 1.
    return std::min(1.0, gain("pictures"_L1) / (gain("at"_L1) * clip::frameRate));
}

} // namespace pavilo::bench
