#pragma once

#include "hearts/HeartSeries.h"

namespace pavilo {

/// The hearts of a room, as the chat panel needs them: the popup, the series that it orders, and every accepted deal.
/// Hearts go only while the room's chat is open, because a deal that no heart line shows is seen by nobody.
class RoomHearts : public QObject {
    Q_OBJECT

public:
    enum class Chat { Connecting, Open, Lost };

    explicit RoomHearts(Services& services);

    /// Opens the heart popup for the broadcast, unless it is open or a series runs. Without an open chat it says why.
    void heartPopupHandler(const QString& mediaCode);
    /// The visit's chat is open: hearts may go.
    void chatOpened();
    /// The visit's chat has gone: closes the popup and ends the series, and says so.
    void chatLost();
    /// Ends the visit: closes the popup and ends the series. A deal accepted from now on is told, not announced.
    void detach();

    bool isSeriesRunning() const { return m_series.isRunning(); }
    /// How the visit's chat stands, which the chat input follows too: nothing typed goes into a chat that is not open.
    Chat chat() const { return m_chat; }

signals:
    /// Each is due one heart line. `APIManager::live_watch_data` already holds the user's new fan level.
    void dealAccepted(const pavilo::Deal& deal);

private:
    void endVisit();

    Services& m_services;
    HeartSeries m_series;
    Chat m_chat = Chat::Connecting;
    /// Lives while the chat is open, and owns the popup.
    std::unique_ptr<QObject> m_visit;
};

} // namespace pavilo
