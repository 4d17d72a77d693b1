#pragma once

#include <QObject>

namespace pavilo {
class ChattingComponent;
}

namespace pavilo::bench {

/// Checks that the storm's numbered lines reach the line list, each once and in order.
class LineCheck : public QObject {
public:
    explicit LineCheck(ChattingComponent& chat);

    int lastNumber() const { return m_lastNumber; }
    /// Lines that were lost, doubled or out of order, when \a said have been sent.
    int faults(int said) const { return m_faults + std::max(0, said - m_lastNumber); }

private:
    void checkBatch(int first, int last);

    ChattingComponent& m_chat;
    int m_handedOver = 0; ///< since the last batch
    int m_lastNumber = 0;
    int m_faults = 0;
};

} // namespace pavilo::bench
