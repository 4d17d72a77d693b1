/*
 * Joins a client connection and a scripted server end over a local TCP port, so that a test plays
 * the server by hand. What the client sends lands in the inbox; a test takes it from there in
 * order, answers through the server link and waits for the effect. Client timers run on the fake
 * clock, so they need the test to advance it.
 */
#include "Fixtures.h"

using namespace Qt::StringLiterals;

namespace pavilo::rtmp {

ScriptedServerTest::ScriptedServerTest()
    : connection(std::make_unique<Connection>(
        [this](auto delay, QObject* context, auto action) { clock.schedule(delay, context, std::move(action)); }))
    , log(*connection)
{
    listener.listen(QHostAddress::LocalHost);
    QObject::connect(&listener, &QTcpServer::newConnection, [this] {
        serverSocket = listener.nextPendingConnection();
        server = std::make_unique<Link>(serverSocket, Link::Role::Server);
        QObject::connect(server.get(), &Link::received, [this](const Message& message) { inbox.append(message); });
        QObject::connect(server.get(), &Link::closed, [this] { clientLeft = true; });
    });
}

QString ScriptedServerTest::address() const
{
    return u"rtmp://127.0.0.1:%1/chat/room"_s.arg(listener.serverPort());
}

void ScriptedServerTest::establish()
{
    // A test may connect a second time, and messages left from before would be taken for the
    // connect request.
    inbox.clear();
    connection->open(address());
    const Command request = nextCommand();
    ASSERT_EQ(request.name, u"connect"_s);
    server->send(Command::result(request.transaction, statusInfo(u"status"_s, status::ConnectSuccess)).toMessage());
    ASSERT_EVENTUALLY(connection->isConnected());
    log.codes.clear();
}

Message ScriptedServerTest::nextMessage()
{
    EXPECT_EVENTUALLY(!inbox.isEmpty());
    // The expectation above does not end the function, so a timeout must not reach takeFirst on an
    // empty list.
    return inbox.isEmpty() ? Message() : inbox.takeFirst();
}

void ScriptedServerTest::sendStatus(const QString& code, quint32 streamId)
{
    server->send(Command::status(statusInfo(u"status"_s, code)).toMessage(streamId));
}

void ScriptedServerTest::roundTrip()
{
    QObject context;
    bool answered = false;
    connection->call(u"roundTrip"_s, {}, {&context, [&](const QVariant&) { answered = true; }});
    const Command request = nextCommand();
    // An unread message would be first in the inbox and fail here.
    ASSERT_EQ(request.name, u"roundTrip"_s);
    server->send(Command::result(request.transaction, {}).toMessage());
    ASSERT_EVENTUALLY(answered);
}

} // namespace pavilo::rtmp
