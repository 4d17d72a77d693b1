#pragma once

#include "hearts/HeartSeries.h"

namespace pavilo {

/// The hearts of a room, as the chat panel needs them: the popup, the series that it orders, and every accepted deal.
class RoomHearts : public QObject {
    Q_OBJECT

public:
    explicit RoomHearts(Services& services);

    /// Opens the heart popup for the broadcast, unless it is open or a series runs.
    void heartPopupHandler(const QString& mediaCode);
    /// Ends the visit: closes the popup and ends the series. Deals accepted from now on are not announced.
    void detach();

    bool isSeriesRunning() const { return m_series.isRunning(); }

signals:
    /// Each is due one heart line. `APIManager::live_watch_data` already holds the user's new fan level.
    void dealAccepted(const pavilo::Deal& deal);

private:
    Services& m_services;
    HeartSeries m_series;
    /// Owns the popup.
    std::unique_ptr<QObject> m_visit = std::make_unique<QObject>();
};

} // namespace pavilo
