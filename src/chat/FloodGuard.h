#pragma once

#include "platform/Timer.h"

namespace pavilo {

/// Lets five lines through in each nine seconds of a visit, and answers a sixth with a ban, which outlasts the visit.
class FloodGuard {
public:
    explicit FloodGuard(Clock& clock);

    void startVisit();
    /// Counts an attempt.
    bool admit();

private:
    Clock& m_clock;
    Timer m_ban;
    QDateTime m_visitStart;
    qint64 m_slice = 0;
    int m_chatCount = 0;
};

} // namespace pavilo
