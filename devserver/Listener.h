#pragma once

#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace pavilo::devserver {

/// A loopback port with its connections, which can be made to fail as a real server does.
class Listener {
public:
    /// \a accepted is given every new socket, and sees to its deletion.
    explicit Listener(std::function<void(QTcpSocket*)> accepted);

    /// Port 0 picks a free one.
    [[nodiscard]] bool listen(quint16 port);
    quint16 port() const { return m_port; }
    int connectionCount() const;

    /// Cuts every connection and refuses new ones.
    void kill();
    /// Connections stay open and new ones can be made, but nothing is read.
    void freeze();
    /// Undoes kill() or freeze(), on the same port.
    [[nodiscard]] bool resume();
    /// Cuts every connection and goes on listening.
    void dropConnections();
    /// Cuts the connections that have carried a request and have nothing unread, unanswered or unsent, as a server's
    /// keep-alive timeout does. A connection just opened is not idle yet.
    void dropIdleConnections();

    /// Kept by the server, for dropIdleConnections().
    void requestTaken(QTcpSocket* socket) { ++m_unanswered[socket]; }
    void requestAnswered(QTcpSocket* socket) { --m_unanswered[socket]; }

private:
    QList<QTcpSocket*> sockets() const;

    // Bound but never listening, so that while the server is killed no other program's free port can be this one.
    QTcpSocket m_reserve;
    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_sockets;
    QHash<QTcpSocket*, int> m_unanswered;
    quint16 m_port = 0;
};

} // namespace pavilo::devserver
