#pragma once

#include "platform/Clock.h"

#include <QPointer>

#include <vector>

namespace pavilo::test {

/// Time stands still until the test moves it.
class FakeClock : public Clock {
public:
    QDateTime now() const override { return m_start.addMSecs(m_elapsed.count()); }
    void cancel(Id id) override;

    /// Sets the time of day without firing anything.
    void setNow(const QDateTime& now) { m_start = now.addMSecs(-m_elapsed.count()); }
    /// Fires the delays that fall due, in order, including those scheduled on the way. Leaves deadlines alone.
    void advance(std::chrono::milliseconds span);
    void advance(qint64 milliseconds) { advance(std::chrono::milliseconds(milliseconds)); }
    /// As the real clock does: deadlines that fall due fire too. Only for peers that are known not to answer.
    void advanceWithDeadlines(std::chrono::milliseconds span);
    /// Fires the deadlines that are pending now, earliest first, without moving the time.
    void expireDeadlines();
    int pending(Purpose purpose = Purpose::Delay) const;

protected:
    void add(Id id, std::chrono::milliseconds delay, QObject* context, std::function<void()> function,
             Purpose purpose) override;

private:
    struct Call {
        Id id;
        std::chrono::milliseconds due;
        QPointer<QObject> context;
        std::function<void()> function;
        Purpose purpose;
    };

    bool fireFirst(const std::function<bool(const Call&)>& wanted);

    QDateTime m_start{QDate(2024, 5, 1), QTime(12, 0)};
    std::chrono::milliseconds m_elapsed{0};
    std::vector<Call> m_calls; // by due time
    Id m_newest = 0;
};

} // namespace pavilo::test
