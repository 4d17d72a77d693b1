/*
 * Carries messages over one socket: first the handshake, then chunks in both directions. Socket
 * signals and processLater() lead to process(), the loop that shakes hands, takes messages from
 * m_reader, answers control messages and emits the rest, fetching bytes only when the reader runs
 * dry. send() cuts messages with m_writer and gathers them in m_waiting until the handshake is
 * done. Errors set m_failure, upon which process() closes the socket and emits closed(); close()
 * itself emits nothing.
 */
#include "rtmp/Link.h"

#include "rtmp/Bytes.h"
#include "rtmp/Limits.h"

#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::rtmp {

namespace {

constexpr char Version = 3;
constexpr qsizetype HandshakeSize = 1536;
constexpr quint32 OwnChunkSize = 4096;
constexpr quint32 DefaultWindow = 2'500'000;
constexpr int ClientSendBuffer = 128 * 1024;
constexpr auto Linger = 5s;

QByteArray hello()
{
    // The time and the zero after it ask for the plain handshake, without digests.
    std::array<quint32, HandshakeSize / 4> block{};
    QRandomGenerator::global()->generate(block.begin() + 2, block.end());
    return QByteArray(1, Version).append(reinterpret_cast<const char*>(block.data()), HandshakeSize);
}

/// Lets the socket outlive its link for as long as it takes to send what it holds.
void hangUp(QTcpSocket* socket)
{
    socket->setParent(QAbstractEventDispatcher::instance()); // for when the event loop never runs again
    if (socket->state() == QAbstractSocket::ConnectedState) {
        socket->flush();
        socket->disconnectFromHost();
    }
    // The state is read again because disconnectFromHost() stays in ClosingState while bytes are
    // unsent. The timer bounds the wait for a peer that no longer reads.
    if (socket->state() == QAbstractSocket::ClosingState) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(Linger, socket, &QObject::deleteLater);
    } else {
        socket->abort();
        socket->deleteLater();
    }
}

} // namespace

Link::Link(QTcpSocket* socket, Role role, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_role(role)
{
    // The link now owns the socket, which must already be connecting or connected: the process()
    // queued below takes UnconnectedState for a closed link.
    socket->setParent(this);
    socket->setReadBufferSize(limits::ReadAhead);
    connect(socket, &QTcpSocket::readyRead, this, &Link::process);
    connect(socket, &QTcpSocket::errorOccurred, this, &Link::processLater);
    connect(socket, &QTcpSocket::disconnected, this, &Link::processLater);
    if (socket->state() == QAbstractSocket::ConnectedState)
        greet();
    else
        connect(socket, &QTcpSocket::connected, this, &Link::greet);
    processLater(); // the socket may have bytes, or have failed, already

    // This goes through the writer first, so later messages are cut at 4096 bytes instead of 128.
    send(controlMessage(MessageType::ChunkSize, OwnChunkSize));
    if (role == Role::Server) {
        m_ownWindow = DefaultWindow;
        send(controlMessage(MessageType::WindowSize, m_ownWindow));
    }
}

Link::~Link()
{
    close();
}

void Link::send(const Message& message)
{
    // The peer would pass over a message that is too long; others behind it still go.
    if (!m_socket || !m_failure.isEmpty() || message.payload.size() > limits::MessageSize)
        return;
    // Checked before the new message is added, so the backlog can pass the limit by about one
    // message.
    if (backlog() > limits::Backlog)
        return fail(u"The peer has stopped reading"_s);

    if (m_phase != Phase::Open)
        m_waiting += m_writer.write(message);
    else if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->write(m_writer.write(message));
}

void Link::close()
{
    if (QTcpSocket* socket = std::exchange(m_socket, nullptr)) {
        // The socket may live on while it sends its last bytes, and its signals must no longer
        // reach this link.
        socket->disconnect(this);
        hangUp(socket);
    }
}

void Link::setReadingPaused(bool paused)
{
    // Bytes that came during the pause may raise no further readyRead, so the loop is started
    // again here.
    if (std::exchange(m_paused, paused) && !paused)
        processLater();
}

qint64 Link::backlog() const
{
    return m_socket ? m_waiting.size() + m_socket->bytesToWrite() : 0;
}

void Link::greet()
{
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    if (m_role == Role::Client) {
        // Left alone, the system would hide many seconds of video from backlog().
        m_socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, ClientSendBuffer);
        m_socket->write(hello());
    }
}

void Link::processLater()
{
    QMetaObject::invokeMethod(this, &Link::process, Qt::QueuedConnection);
}

void Link::process()
{
    // A slot may destroy or close this link during the loop, so both are checked on each turn.
    const QPointer<Link> alive(this);
    while (alive && m_socket && m_failure.isEmpty() && !m_paused) {
        if (m_phase != Phase::Open) {
            if (!shakeHands())
                break;
        } else if (const std::optional<Message> message = m_reader.next()) {
            if (!handleControl(*message))
                emit received(*message);
        } else if (m_reader.failed()) {
            fail(u"Malformed or oversized chunks"_s);
        } else if (!fetch()) {
            break;
        }
    }
    if (!alive || !m_socket)
        return;

    // While paused, a disconnect is held back so that unread messages are not lost; ending the
    // pause leads here again.
    if (!m_failure.isEmpty() || (!m_paused && m_socket->state() == QAbstractSocket::UnconnectedState)) {
        const QString reason = m_failure.isEmpty() ? m_socket->errorString() : m_failure;
        // This leaves the socket unconnected, so close() does not linger over unsent bytes.
        m_socket->abort();
        close();
        emit closed(reason);
    }
}

bool Link::shakeHands()
{
    if (m_phase == Phase::AwaitingHello) {
        // One byte is enough to refuse a peer, without waiting for all 1537.
        if (m_socket->bytesAvailable() > 0 && m_socket->peek(1).front() != Version) {
            fail(u"The peer does not speak RTMP"_s);
            return false;
        }
        if (m_socket->bytesAvailable() < 1 + HandshakeSize)
            return false;
        const QByteArray echo = m_socket->read(1 + HandshakeSize).sliced(1);
        // The client sent its hello in greet() and owes only the echo. The server sends both at
        // once, 1 + 1536 + 1536 = 3073 bytes.
        m_socket->write(m_role == Role::Server ? hello() + echo : echo);
        m_phase = Phase::AwaitingEcho;
    }
    if (m_socket->bytesAvailable() < HandshakeSize)
        return false;
    m_socket->skip(HandshakeSize); // not compared: peers that use digests do not echo
    // fetch() has not counted anything yet, and the 3073 handshake bytes belong to the total that
    // acknowledgements report.
    m_bytesReceived = 1 + 2 * HandshakeSize;
    m_phase = Phase::Open;
    m_socket->write(std::exchange(m_waiting, {}));
    return true;
}

bool Link::fetch()
{
    if (m_socket->bytesAvailable() == 0)
        return false;
    const QByteArray bytes = m_socket->readAll();
    m_reader.feed(bytes);
    m_bytesReceived += bytes.size();
    // Done before the signal, since a slot may destroy the link.
    acknowledge();
    emit heard();
    return true;
}

void Link::acknowledge()
{
    // At half the window, so that the peer never has to stop and wait.
    if (m_bytesReceived - m_bytesAcknowledged > (m_peerWindow ? m_peerWindow : DefaultWindow) / 2) {
        // With the default window this is reached once more than 1,250,000 bytes are
        // unacknowledged. The count sent is cut to 32 bits, so it wraps.
        m_bytesAcknowledged = m_bytesReceived;
        send(controlMessage(MessageType::Acknowledgement, quint32(m_bytesReceived)));
    }
}

bool Link::handleControl(const Message& message)
{
    ByteReader in(message.payload);
    switch (message.type) {
    case MessageType::Acknowledgement:
        break;
    case MessageType::WindowSize:
        m_peerWindow = in.u32();
        // A smaller window can make an acknowledgement due at once. A window of 0 falls back to
        // the default.
        acknowledge();
        break;
    case MessageType::PeerBandwidth:
        // Answered only when the window changes, so a repeated request gets no reply.
        if (const quint32 window = in.u32(); std::exchange(m_ownWindow, window) != window)
            send(controlMessage(MessageType::WindowSize, window));
        break;
    case MessageType::UserControl:
        if (UserControl(in.u16()) == UserControl::Ping)
            send(userControlMessage(UserControl::Pong, {in.u32()}));
        break;
    default:
        return false;
    }
    if (in.failed())
        fail(u"A truncated control message"_s);
    return true;
}

void Link::fail(const QString& reason)
{
    // The reason must not be empty, since an empty m_failure stands for no failure. Closing is
    // left to process(), so closed() is not emitted from inside a caller such as send().
    m_failure = reason;
    processLater();
}

} // namespace pavilo::rtmp
