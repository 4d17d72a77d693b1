#pragma once

#include "rtmp/Command.h"
#include "rtmp/Connection.h"
#include "rtmp/Link.h"
#include "support/FakeClock.h"
#include "support/Wait.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace pavilo::rtmp {

inline QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

/// Collects the status codes of a connection or a stream.
struct StatusLog : QObject {
    template <typename Source>
    explicit StatusLog(Source& source)
    {
        connect(&source, &Source::statusReceived, this, [this](const QString& code) { codes.append(code); });
    }

    QStringList codes;
};

/// A client, and a server that does only what the test tells it to.
class ScriptedServerTest : public testing::Test {
protected:
    ScriptedServerTest();

    QString address() const;
    /// Opens the connection, accepts it and clears the log.
    void establish();
    /// Waits for the client's next message.
    Message nextMessage();
    Command nextCommand() { return Command::parse(nextMessage()).value_or(Command()); }
    void sendStatus(const QString& code, quint32 streamId = 0);
    /// Returns once the client has dealt with everything sent so far, having sent nothing that is still unread.
    void roundTrip();

    test::FakeClock clock;
    QTcpServer listener;
    std::unique_ptr<Link> server;
    QPointer<QTcpSocket> serverSocket;
    QList<Message> inbox;
    bool clientLeft = false;

    std::unique_ptr<Connection> connection;
    StatusLog log;
};

} // namespace pavilo::rtmp
