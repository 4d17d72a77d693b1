#pragma once

#include <QJsonObject>
#include <QProcess>

namespace pavilo::bench {

/// A measured program, in a process of its own. Ours take commands and report events; see subjects/Remote.h.
class Subject {
public:
    Subject(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~Subject();
    Q_DISABLE_COPY_MOVE(Subject)

    void send(const QString& command, const QString& argument = {});
    /// Waits for the next event of that name.
    QJsonObject await(const QString& event);
    /// Sends the command and waits for the event of the same name.
    QJsonObject ask(const QString& command, const QString& argument = {});
    /// All such events so far that nobody has waited for.
    QList<QJsonObject> take(const QString& event);

    qint64 pid() const { return m_process.processId(); }
    double launchedAt() const { return m_launchedAt; }
    /// Of all its threads, in user and kernel mode.
    double cpuSeconds() const;
    double residentMiB() const { return memoryStatus("VmRSS:"); }
    double peakResidentMiB() const { return memoryStatus("VmHWM:"); }

private:
    void requireRunning() const;
    void readEvents();
    double memoryStatus(QByteArrayView field) const;

    QProcess m_process;
    double m_launchedAt = 0;
    QMap<QString, QList<QJsonObject>> m_events;
};

/// The share of the stream's pictures that were shown between two answers to "frames".
double shareShown(const QJsonObject& before, const QJsonObject& after);

} // namespace pavilo::bench
