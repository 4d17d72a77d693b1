#pragma once

#include "platform/Clock.h"

#include <QObject>

namespace pavilo {

/// A restartable timer on the platform clock, meant to be a member: it stops when it is destroyed.
class Timer {
public:
    /// The function may stop, restart or destroy the timer.
    Timer(Clock& clock, std::function<void()> onTimeout, Clock::Purpose purpose = Clock::Purpose::Delay);
    ~Timer();
    Q_DISABLE_COPY_MOVE(Timer)

    /// Fires once. Starting a running timer starts it afresh.
    void start(std::chrono::milliseconds delay);
    /// Fires after every interval until stopped.
    void startRepeating(std::chrono::milliseconds interval);
    void stop();
    bool isActive() const { return m_pending != 0; }

private:
    void arm(std::chrono::milliseconds delay, bool repeating);

    Clock& m_clock;
    std::function<void()> m_onTimeout;
    Clock::Purpose m_purpose;
    Clock::Id m_pending = 0;
    QObject m_context;
};

} // namespace pavilo
