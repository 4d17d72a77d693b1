/*
 * Runs the platform clock on the system time and Qt timers, which need an event loop in the thread
 * that owns this object.
 */
#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QPointer>

#include <map>

namespace pavilo {

class SystemClock : public QObject, public Clock {
public:
    QDateTime now() const override;
    void cancel(Id id) override;

protected:
    void add(Id id, std::chrono::milliseconds delay, QObject* context, std::function<void()> function,
             Purpose purpose) override;
    void timerEvent(QTimerEvent* event) override;

private:
    struct Call {
        Id id;
        // Becomes null when the context is destroyed; the call is then dropped when its timer
        // fires.
        QPointer<QObject> context;
        std::function<void()> function;
    };

    std::map<int, Call> m_calls; // by Qt's timer id
};

} // namespace pavilo
