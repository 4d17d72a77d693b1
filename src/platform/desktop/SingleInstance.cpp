#include "desktop/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo {

namespace {

constexpr qint64 maxMessageSize = 64 * 1024;
constexpr auto patience = 5s;
constexpr auto retryInterval = 50ms;

// A URL can carry a session key, so the socket lies in the folder that only this user can enter. The profile's own
// path may be too long for a socket address.
QString socketPath(const QString& profileDir)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QByteArray hash = QCryptographicHash::hash(profileDir.toUtf8(), QCryptographicHash::Sha256);
    return (folder.isEmpty() ? profileDir : folder) + u"/pavilo-"_s + QString::fromLatin1(hash.first(8).toHex());
}

} // namespace

SingleInstance::SingleInstance(const QString& profileDir)
    : m_lock(profileDir + u"/lock"_s)
    , m_socketPath(socketPath(profileDir))
{
    // Only its owner's death makes the lock stale, never its age.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim(const QString& url)
{
    // The owner may be just starting or just ending, and so hold the lock without listening.
    const QDeadlineTimer deadline(patience);
    for (auto wait = 0ms; !m_lock.tryLock(wait); wait = retryInterval) {
        if (m_lock.error() != QLockFile::LockFailedError)
            return Claim::Failed;
        if (handOver(url))
            return Claim::HandedOver;
        if (deadline.hasExpired())
            return Claim::Failed;
    }
    listen();
    return Claim::Granted;
}

void SingleInstance::listen()
{
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_socketPath);
    if (!m_server->listen(m_socketPath))
        qWarning("Links cannot be handed to this client: %s", qUtf8Printable(m_server->errorString()));

    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        QLocalSocket* socket = m_server->nextPendingConnection();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->canReadLine())
                emit launchedAgain(QUrl::fromPercentEncoding(socket->readLine().trimmed()));
            else if (socket->bytesAvailable() > maxMessageSize)
                socket->abort();
        });
    });
}

bool SingleInstance::handOver(const QString& url) const
{
    const int limit = std::chrono::milliseconds(patience).count();
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    return socket.waitForConnected(limit) && socket.write(QUrl::toPercentEncoding(url) + '\n') > 0
           && socket.waitForBytesWritten(limit);
}

} // namespace pavilo
