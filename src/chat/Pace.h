#pragma once

#include <QTimer>

#include <functional>

namespace pavilo {

/// Runs a screen update soon after it is asked for, but not twice within an interval: every update costs a frame that
/// the video could have had. It paces drawing and no behaviour, so it follows real time.
class Pace {
public:
    Pace(std::chrono::milliseconds interval, std::function<void()> update);

    /// The update runs from the event loop.
    void request();
    void cancel() { m_wanted = false; }

private:
    QTimer m_timer;
    bool m_wanted = false;
};

} // namespace pavilo
