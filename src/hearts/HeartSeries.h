#pragma once

#include "hearts/Spending.h"
#include "platform/Timer.h"

#include <QObject>

#include <memory>

namespace pavilo {

/// Every amount from `startHeart` to `endHeart`, upwards or downwards; both are at least 1.
struct SeriesOrder {
    qint64 startHeart = 0;
    qint64 endHeart = 0;
    std::chrono::milliseconds interval{};
    int type = 0; ///< Above 0, deals of 10, 50 and 100 hearts are marked, and get a longer pause.
};

/// Sends a series of hearts to a broadcast: the first amount at once, and each later one an interval after the one
/// before was accepted. Anything but an acceptance ends it.
class HeartSeries : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds COMBO_INTERVAL{8000};

    explicit HeartSeries(Services& services);

    bool isRunning() const { return m_run != nullptr; }
    /// Does nothing while a series runs.
    void start(const QString& mediaCode, const SeriesOrder& order);
    /// Ends a series that runs. A step answered after it is still told.
    void stop();

signals:
    void dealAccepted(const pavilo::Deal& deal);

private:
    void sendStep();
    void stepAccepted(Deal deal);
    void finish();

    Services& m_services;
    QString m_mediaCode;
    SeriesOrder m_order;
    qint64 m_count = 0;
    Timer m_timer;
    /// Lives as long as one series, so that a late answer is never taken for a step of the next.
    std::unique_ptr<QObject> m_run;
};

} // namespace pavilo
