/*
 * Accepts loopback connections, hands them to a callback, and keeps weak pointers to them so that
 * they can be cut or silenced from outside. Freezing blocks the sockets' signals instead of
 * closing them, and resuming emits the signals that were missed. The port number is held by a
 * second, bound socket from the first listen() on, so it survives a kill.
 */
#include "devserver/Listener.h"

#include <QTcpSocket>

#include <algorithm>

namespace pavilo::devserver {

Listener::Listener(std::function<void(QTcpSocket*)> accepted)
{
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, accepted = std::move(accepted)] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            m_sockets.removeAll(nullptr);
            m_sockets.append(socket);
            // The counts are keyed by address, and a new socket may be given the address of a
            // deleted one. It must not inherit the old count.
            QObject::connect(socket, &QObject::destroyed, &m_server, [this, socket] { m_unanswered.remove(socket); });
            accepted(socket);
        }
    });
}

bool Listener::listen(quint16 port)
{
    // On a resume the reserve is still bound, so binding is skipped and the server gets the same
    // port. With port 0 the system chooses here, and the server follows.
    if (m_reserve.state() != QAbstractSocket::BoundState
        && !m_reserve.bind(QHostAddress::LocalHost, port, QAbstractSocket::ReuseAddressHint))
        return false;
    if (!m_server.listen(QHostAddress::LocalHost, m_reserve.localPort()))
        return false;
    m_port = m_server.serverPort();
    return true;
}

int Listener::connectionCount() const
{
    return int(std::ranges::count(sockets(), QAbstractSocket::ConnectedState, &QTcpSocket::state));
}

void Listener::kill()
{
    m_server.close();
    dropConnections();
}

void Listener::freeze()
{
    if (m_server.isListening())
        m_server.pauseAccepting();
    for (QTcpSocket* socket : sockets())
        socket->blockSignals(true);
}

bool Listener::resume()
{
    if (!m_server.isListening())
        return listen(m_port);

    m_server.resumeAccepting();
    for (QTcpSocket* socket : sockets()) {
        // blockSignals() returns the earlier setting, so sockets that were not frozen are passed
        // over.
        if (!socket->blockSignals(false))
            continue;
        // Data that came in during the freeze has already used up its signal, and the reader would
        // otherwise wait for more.
        if (socket->bytesAvailable() > 0)
            emit socket->readyRead();
        if (socket->state() == QAbstractSocket::UnconnectedState)
            emit socket->disconnected();
    }
    return true;
}

void Listener::dropConnections()
{
    for (QTcpSocket* socket : sockets()) {
        const bool wasFrozen = socket->blockSignals(false);
        // If the peer left during the freeze, abort() has nothing to disconnect and emits nothing.
        // Without this signal the socket would not be deleted.
        if (wasFrozen && socket->state() == QAbstractSocket::UnconnectedState)
            emit socket->disconnected();
        socket->abort();
    }
}

void Listener::dropIdleConnections()
{
    for (QTcpSocket* socket : sockets()) {
        const auto used = m_unanswered.constFind(socket);
        // A new connection has no entry, a request makes it 1, and the answer brings it back to 0.
        // Only an entry of 0 can be idle.
        if (used != m_unanswered.cend() && *used == 0 && socket->bytesAvailable() == 0 && socket->bytesToWrite() == 0)
            socket->abort();
    }
}

QList<QTcpSocket*> Listener::sockets() const
{
    QList<QTcpSocket*> alive;
    for (const auto& socket : m_sockets) {
        if (socket)
            alive.append(socket);
    }
    return alive;
}

} // namespace pavilo::devserver
