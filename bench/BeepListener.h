#pragma once

#include <QProcess>

namespace pavilo::bench {

/// Listens at the sound server to what one process plays, and notes when each beep begins.
class BeepListener {
public:
    explicit BeepListener(qint64 pid);
    ~BeepListener();
    Q_DISABLE_COPY_MOVE(BeepListener)

    const QList<double>& beeps() const { return m_beeps; }

private:
    void listen();

    QProcess m_recorder;
    QList<double> m_beeps;
    qint64 m_quietSamples = 0;
};

} // namespace pavilo::bench
