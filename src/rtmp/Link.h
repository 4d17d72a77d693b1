#pragma once

#include "rtmp/ChunkReader.h"
#include "rtmp/ChunkWriter.h"

#include <QObject>

class QTcpSocket;

namespace pavilo::rtmp {

/// Messages over a TCP socket, for either end. It shakes hands and deals with chunk sizes, acknowledgements and pings
/// by itself. Its signals never come from inside one of its own functions, and it may be destroyed from any of them.
class Link : public QObject {
    Q_OBJECT

public:
    enum class Role { Client, Server };

    /// Takes the socket over. A client's may still be connecting.
    Link(QTcpSocket* socket, Role role, QObject* parent = nullptr);
    ~Link() override;

    /// What is sent before the handshake is over waits for it. A peer that lets `limits::Backlog` pile up is dropped.
    void send(const Message& message);

    /// Hangs up, after what has been sent has left. No signal follows. Destroying the link does the same.
    void close();

    /// While paused nothing is delivered, not even the end, and TCP slows the peer down.
    void setReadingPaused(bool paused);

    /// Bytes sent that the system has not taken yet.
    qint64 backlog() const;

signals:
    /// Anything but protocol control.
    void received(const pavilo::rtmp::Message& message);
    /// Bytes have come from the peer, of whatever kind.
    void heard();
    /// The peer left, could not be reached or broke the protocol. Comes once, after everything that it sent.
    void closed(const QString& reason);

private:
    enum class Phase { AwaitingHello, AwaitingEcho, Open };

    void greet();
    void processLater();
    void process();
    bool shakeHands();
    bool fetch();
    void acknowledge();
    bool handleControl(const Message& message);
    void fail(const QString& reason);

    QTcpSocket* m_socket; ///< null once closed
    Role m_role;
    Phase m_phase = Phase::AwaitingHello;
    ChunkReader m_reader;
    ChunkWriter m_writer;
    QByteArray m_waiting; ///< chunks written before the handshake was over
    quint64 m_bytesReceived = 0;
    quint64 m_bytesAcknowledged = 0;
    quint32 m_peerWindow = 0;
    quint32 m_ownWindow = 0;
    bool m_paused = false;
    QString m_failure;
};

} // namespace pavilo::rtmp
