#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>
#include <stdexcept>

namespace pavilo::bench {

using Seconds = std::chrono::duration<double>;

/// In seconds, on a clock that all processes share.
inline double now()
{
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// A measurement that has gone wrong yields no figure.
inline void require(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

/// Events are handled meanwhile.
inline void pause(Seconds time)
{
    QEventLoop loop;
    QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(time), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

inline void waitFor(const QString& what, const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(std::chrono::minutes(1));
    while (!condition()) {
        require(!deadline.hasExpired(), QStringLiteral("gave up waiting for ") + what);
        pause(std::chrono::milliseconds(10));
    }
}

} // namespace pavilo::bench
