/*
 * Tests the RTMP client connection against a scripted server: the test reads the commands that the
 * client sends and chooses each answer. Status codes gather in a log, whose exact contents show
 * that an end is reported once, in the right order and not from inside the call that caused it.
 * Timeouts are reached by advancing a fake clock. Where the handshake itself matters, the test
 * takes the raw socket and writes the bytes itself.
 */
#include "Fixtures.h"

#include "rtmp/Limits.h"

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace pavilo::rtmp {
namespace {

using ConnectionTest = ScriptedServerTest;

TEST_F(ConnectionTest, ConnectsWithTheWholePathAndItsArguments)
{
    connection->open(address(), {u"user"_s, u"key"_s});
    // Called before the connection is up, this must not reach the server ahead of connect, which
    // has to be the first command.
    connection->call(u"tooEarly"_s);

    const Command request = nextCommand();
    EXPECT_EQ(request.name, u"connect"_s);
    EXPECT_EQ(request.object.toMap()[u"app"_s], u"chat/room"_s);
    // Zero announces AMF0, the encoding in which the commands are sent.
    EXPECT_EQ(request.object.toMap()[u"objectEncoding"_s], 0);
    EXPECT_THAT(request.arguments, ElementsAre(u"user"_s, u"key"_s));

    server->send(Command::result(request.transaction, statusInfo(u"status"_s, status::ConnectSuccess)).toMessage());
    ASSERT_EVENTUALLY(connection->isConnected());
    // The time allowed for connecting runs out after the success. A deadline left running would
    // add a failure to the log.
    clock.advance(Connection::ConnectTimeout);
    roundTrip();
    EXPECT_THAT(log.codes, ElementsAre(status::ConnectSuccess));
}

TEST_F(ConnectionTest, AnswersFindTheirOwnResponders)
{
    establish();
    QObject context;
    auto gone = std::make_unique<QObject>();
    QStringList heard;
    // Notes which responder was called, on which of its two paths and with what value, so that a
    // mixed-up answer shows in the text.
    const auto responder = [&](QObject* owner, const QString& tag) {
        return Responder{owner,
                         [&heard, tag](const QVariant& value) { heard << tag + u" result "_s + value.toString(); },
                         [&heard, tag](const QVariant& value) { heard << tag + u" error "_s + value.toString(); }};
    };
    connection->call(u"a"_s, {}, responder(&context, u"a"_s));
    connection->call(u"b"_s, {}, responder(&context, u"b"_s));
    connection->call(u"c"_s, {}, responder(gone.get(), u"c"_s));
    connection->call(u"d"_s, {7});
    // The owner goes away while its call is still unanswered, so the answer to c must be dropped.
    gone.reset();

    const Command a = nextCommand(), b = nextCommand(), c = nextCommand(), d = nextCommand();
    // A call without a responder carries transaction 0, which tells the server that no answer is
    // expected.
    EXPECT_EQ(d.transaction, 0);
    EXPECT_THAT(d.arguments, ElementsAre(7));
    // Besides the two good answers, for b and then a, there are a transaction that is not a
    // number, one whose owner is gone, a second answer to a, and a command nobody handles. Only
    // the good ones may be heard, in the order they were sent and not in that of the calls.
    for (const Command& answer :
         {Command::result(qQNaN(), 0), Command::result(c.transaction, 1), Command::error(b.transaction, 2),
          Command::result(a.transaction, 3), Command::result(a.transaction, 4), Command{u"onBWDone"_s}})
        server->send(answer.toMessage());
    roundTrip();
    EXPECT_THAT(heard, ElementsAre(u"b error 2"_s, u"a result 3"_s));
}

TEST_F(ConnectionTest, AnAttemptThatFailsEndsOnceAndLater)
{
    // Builds a server that refuses the connect command with the given code and then hangs up.
    const auto answer = [&](const QString& code) {
        return [this, code] {
            const double transaction = nextCommand().transaction;
            server->send(Command::error(transaction, statusInfo(u"error"_s, code)).toMessage());
            server->close();
        };
    };
    const QString invalidApp = u"NetConnection.Connect.InvalidApp"_s;
    // A rejection is itself the end, so no second code follows it. A code that does not end the
    // attempt, such as the one for an invalid application, is passed on and then followed by the
    // failure.
    const struct {
        QString address;
        std::function<void()> act;
        QStringList codes;
    } cases[] = {
        {u"http://127.0.0.1/live"_s, [] {}, {status::ConnectFailed}},
        {u"rtmp://127.0.0.1:1/live"_s, [] {}, {status::ConnectFailed}},
        {address(), answer(status::ConnectRejected), {status::ConnectRejected}},
        {address(), answer(invalidApp), {invalidApp, status::ConnectFailed}},
        {address(), [&] { nextCommand(), server->close(); }, {status::ConnectFailed}},
        {address(), [&] { nextCommand(), clock.advance(Connection::ConnectTimeout); }, {status::ConnectFailed}},
        {address(), [&] { nextCommand(), connection->close(); }, {status::ConnectClosed}},
    };
    for (const auto& attempt : cases) {
        log.codes.clear();
        connection->open(attempt.address);
        // Even an address that can be refused at once is reported only later, so a caller never
        // gets the status while still inside open().
        EXPECT_THAT(log.codes, IsEmpty());
        attempt.act();
        ASSERT_EVENTUALLY(log.codes.size() >= attempt.codes.size());
        // After the expected codes, closing again, letting the timeout pass and handling events
        // are three chances for a surplus report. The exact comparison then rules one out.
        connection->close();
        clock.advance(Connection::ConnectTimeout);
        test::processEvents();
        EXPECT_EQ(log.codes, attempt.codes);
    }
}

TEST_F(ConnectionTest, AHandshakeThatStallsOrIsNoneFails)
{
    // Keeps the fixture from serving the new connections, so that the test can answer the
    // handshake in its own way.
    listener.disconnect();
    for (const QByteArray& greeting : {"\x03 and no more"_ba, "HTTP/1.1 400 Bad Request\r\n"_ba}) {
        log.codes.clear();
        connection->open(address());
        ASSERT_EVENTUALLY(listener.hasPendingConnections());
        listener.nextPendingConnection()->write(greeting);
        // A greeting that starts with the right version byte could still go on, so only the
        // timeout ends it. The HTTP reply is wrong from its first byte and must fail without the
        // clock being moved.
        if (greeting.startsWith('\x03'))
            clock.advance(Connection::ConnectTimeout);
        EXPECT_EVENTUALLY(log.codes == QStringList{status::ConnectFailed});
    }
}

TEST_F(ConnectionTest, TheServersLastWordsComeBeforeASingleEnd)
{
    establish();
    const QString overlap = u"NetConnection.OverLapLogin.Closed"_s;
    sendStatus(overlap);
    // The server announces the close and then really closes the socket; together they must give a
    // single ConnectClosed, after the server's other message.
    sendStatus(status::ConnectClosed);
    server->close();
    ASSERT_EVENTUALLY(log.codes.size() >= 2);
    test::processEvents();
    EXPECT_THAT(log.codes, ElementsAre(overlap, status::ConnectClosed));
    EXPECT_FALSE(connection->isConnected());
}

TEST_F(ConnectionTest, OpeningAgainReportsTheOldEndFirst)
{
    establish();
    // Opened again without a close. The end of the old connection is not reported from inside
    // open(), but it must still come before the new success.
    connection->open(address());
    EXPECT_THAT(log.codes, IsEmpty());
    nextCommand();
    sendStatus(status::ConnectSuccess);
    ASSERT_EVENTUALLY(connection->isConnected());
    EXPECT_THAT(log.codes, ElementsAre(status::ConnectClosed, status::ConnectSuccess));
}

TEST_F(ConnectionTest, WhatWasSentStillLeavesAfterDestruction)
{
    establish();
    // Large enough to be still on its way when the connection is destroyed in the next statement.
    connection->call(u"farewell"_s, {QString(2 * limits::MiB, u'x')});
    connection.reset();
    // The command is looked for only after the client has hung up, so it has to have been sent in
    // full before the socket closed.
    ASSERT_EVENTUALLY(clientLeft);
    EXPECT_EQ(nextCommand().name, u"farewell"_s);
}

TEST_F(ConnectionTest, MayBeDestroyedFromAHandler)
{
    establish();
    // The handler destroys the very connection that is calling it and that owns the responder. The
    // status sent after the answer must then reach nobody, and no close is reported either.
    connection->call(u"a"_s, {}, {connection.get(), [this](const QVariant&) { connection.reset(); }});
    server->send(Command::result(nextCommand().transaction, {}).toMessage());
    sendStatus(u"Too.Late"_s);
    ASSERT_EVENTUALLY(clientLeft);
    EXPECT_THAT(log.codes, IsEmpty());
}

TEST_F(ConnectionTest, MalformedInputClosesIt)
{
    for (const char* bytes : {"c9",                                      // a chunk without a header
                              "03 000000 000004 14 00000000 02 0009 61", // a truncated command
                              "03 000000 000001 14 00000000 05",         // a command without a name
                              "03 000000 000003 13 00000000 0001 61",    // a truncated shared object
                              "02 000000 000001 05 00000000 00"}) {      // a truncated window size
        // A new connection for each case, as the one before has been closed by its bad input.
        establish();
        // Written straight to the socket, since these bytes could not come from a server that
        // builds proper messages.
        serverSocket->write(hex(bytes));
        EXPECT_EVENTUALLY(log.codes == QStringList{status::ConnectClosed}) << bytes;
    }
}

TEST_F(ConnectionTest, AnswersPingsAndAcknowledges)
{
    listener.disconnect();
    connection->open(address());
    ASSERT_EVENTUALLY(listener.hasPendingConnections());
    QTcpSocket* socket = listener.nextPendingConnection();
    const QByteArray random(1536, 'r');
    // The server's side of the handshake in one go, followed at once by a window size and a ping.
    // The client must not lose what arrives in the same read as the handshake.
    socket->write('\x03' + random + QByteArray(1536, 0)
                  + hex("02 000000 000004 05 00000000 00000800" // a window of 2048 bytes
                        "02 000000 000006 04 00000000 0006 01020304"));

    QByteArray heard;
    // The reply may come in pieces, so they are collected until the answer to the ping, type 7
    // with the same four bytes, is among them.
    ASSERT_EVENTUALLY((heard += socket->readAll()).contains(hex("000006 04 00000000 0007 01020304")));
    EXPECT_EQ(heard.front(), '\x03');
    // The client's version byte and its own 1536 bytes come first, then the server's random bytes
    // sent back.
    EXPECT_EQ(heard.mid(1537, 1536), random);
    // The server has sent 3073 bytes of handshake and 34 after it, 3107 or 0xc23 in all. An
    // acknowledged count from 0xc00 to 0xcff matches, so the test does not depend on how the reads
    // were cut.
    EXPECT_TRUE(heard.contains(hex("000004 03 00000000 00000c"))); // the handshake and a little more
}

TEST_F(ConnectionTest, AMessageTooLongIsNotSentAndWhatFollowsStillGoes)
{
    establish();
    // The text alone fills the largest message, so the command's name and the other fields push it
    // over the limit. It is dropped without closing the connection.
    connection->call(u"tooLong"_s, {QString(limits::MessageSize, u'x')});
    connection->call(u"next"_s);
    EXPECT_EQ(nextCommand().name, u"next"_s);
    EXPECT_TRUE(connection->isConnected());
}

TEST_F(ConnectionTest, AServerThatStopsAnsweringIsTakenForGone)
{
    using namespace std::chrono_literals;
    // Takes the time from the fake clock too, so that silence is measured in the same time that
    // the test advances.
    connection->keepAlive([this] { return std::chrono::milliseconds(clock.now().toMSecsSinceEpoch()); });
    establish();

    // A ping that is answered is as good as anything else that is heard.
    const int waits = clock.pending();
    clock.advance(Connection::PingAfter);
    EXPECT_EQ(clock.pending(), waits + 1) << "for the answer";
    // The wait for the answer disappears once the ping is answered, which brings the number of
    // timers back to what it was.
    ASSERT_EVENTUALLY(clock.pending() == waits);
    // One millisecond before the next ping would be due, an ordinary status arrives, and from then
    // on the silence is counted anew.
    clock.advance(Connection::PingAfter - 1ms);
    sendStatus(u"Still.Here"_s);
    ASSERT_EVENTUALLY(!log.codes.isEmpty());

    server->setReadingPaused(true);
    // The server no longer reads, so the ping gets no answer. One millisecond short of both
    // periods the connection still stands; the last one ends it.
    clock.advance(Connection::PingAfter + Connection::PingTimeout - 1ms);
    test::processEvents();
    EXPECT_TRUE(connection->isConnected());
    clock.advance(1ms);
    EXPECT_EVENTUALLY(log.codes == (QStringList{u"Still.Here"_s, status::ConnectClosed}));
}

TEST_F(ConnectionTest, AServerThatNeverReadsIsDropped)
{
    establish();
    server->setReadingPaused(true);
    // Queues twice the permitted backlog without returning to the event loop. The log is still
    // empty right after, as the close is reported later and not from inside call().
    for (qsizetype sent = 0; sent < 2 * limits::Backlog; sent += limits::MiB)
        connection->call(u"bulk"_s, {QString(limits::MiB, u'x')});
    EXPECT_THAT(log.codes, IsEmpty());
    EXPECT_EVENTUALLY(log.codes == QStringList{status::ConnectClosed});
}

} // namespace
} // namespace pavilo::rtmp
