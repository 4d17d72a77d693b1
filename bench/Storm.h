#pragma once

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTimer>

namespace pavilo::devserver {
class ChatRoom;
}

namespace pavilo::bench {

/// A crowd in a room's chat: 2,000 users, 500 lines and 50 joins or leaves a second. Every line begins with its number.
class Storm {
public:
    /// The crowd is present at once, and silent.
    explicit Storm(devserver::ChatRoom& room);

    void start();
    void stop() { m_timer.stop(); }
    int linesSaid() const { return m_lines; }

private:
    void catchUp();
    void admitNewcomer();
    qsizetype anybody() { return m_random.bounded(m_present.size()); }
    QString sentence();

    devserver::ChatRoom& m_room;
    QRandomGenerator m_random{1};
    QStringList m_present;
    QTimer m_timer;
    QElapsedTimer m_running;
    int m_users = 0;
    int m_lines = 0;
    int m_moves = 0;
};

} // namespace pavilo::bench
