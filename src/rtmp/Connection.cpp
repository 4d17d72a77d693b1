/*
 * Runs a client session over one Link at a time. open() creates the link and sends the connect
 * command; receive() sorts what arrives into shared-object, stream and command messages, and
 * handleStatus() marks the connection as standing. Link failures and close() go through end(),
 * which drops the link and queues the final status. call() files responders under rising
 * transaction numbers, where handleAnswer() looks them up. If a clock is set, checkSilence() and
 * awaitPong() watch for a server that has gone quiet.
 */
#include "rtmp/Connection.h"

#include "rtmp/Command.h"
#include "rtmp/Link.h"
#include "rtmp/SharedObjectMessage.h"

#include <QTcpSocket>
#include <QUrl>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace pavilo::rtmp {

namespace {

constexpr int DefaultPort = 1935;
constexpr double ConnectTransaction = 1;
constexpr size_t MaxUnansweredCalls = 4096;

QVariantMap connectObject(const QUrl& url, const QString& address)
{
    // For a path of /live/ and a query of a=1, this goes from "live/" to "live" to "live?a=1".
    QString app = url.path().mid(1);
    if (app.endsWith(u'/'))
        app.chop(1);
    if (url.hasQuery())
        app += u'?' + url.query();

    // Servers hold back the codecs that are missing from the two masks.
    return {{u"app"_s, app},         {u"tcUrl"_s, address},      {u"fpad"_s, false},
            {u"capabilities"_s, 15}, {u"audioCodecs"_s, 0x0FFF}, {u"videoCodecs"_s, 0xFF},
            {u"objectEncoding"_s, 0}};
}

QString codeOf(const QVariantMap& info)
{
    return info.value(u"code"_s).toString();
}

} // namespace

Connection::Connection(Scheduler scheduler, QObject* parent)
    : QObject(parent)
    , m_scheduler(std::move(scheduler))
{
}

Connection::~Connection()
{
    dropLink();
}

void Connection::open(const QString& address, const QVariantList& arguments)
{
    if (m_connected)
        close();
    dropLink();
    m_address = address;

    const QUrl url(address);
    if (url.scheme() != "rtmp"_L1 || url.host().isEmpty())
        return reportLater(statusInfo(u"error"_s, status::ConnectFailed, u"Not an RTMP address"_s));

    auto* socket = new QTcpSocket;
    socket->connectToHost(url.host(), quint16(url.port(DefaultPort)));
    m_link = std::make_unique<Link>(socket, Link::Role::Client);
    connect(m_link.get(), &Link::received, this, &Connection::receive);
    connect(m_link.get(), &Link::heard, this, &Connection::heard);
    connect(m_link.get(), &Link::closed, this, &Connection::fail);

    m_lastTransaction = ConnectTransaction;
    // The link holds this back until the handshake is done, so it can be sent before the socket
    // has connected.
    send(Command{u"connect"_s, ConnectTransaction, connectObject(url, address), arguments}.toMessage());
    // The link, new for each attempt, goes along as the context, since a timer left from an old
    // attempt could otherwise fail a newer one.
    m_scheduler(ConnectTimeout, m_link.get(), [this] {
        if (!m_connected)
            fail(u"The server did not answer in time"_s);
    });
}

void Connection::close()
{
    if (m_link)
        end(statusInfo(u"status"_s, status::ConnectClosed));
}

void Connection::call(const QString& method, const QVariantList& arguments, Responder responder)
{
    if (!m_connected)
        return;
    Command command{.name = method, .arguments = arguments};
    if (responder.context) {
        // The connect command used 1, so the first call gets 2 and no call shares its number.
        command.transaction = ++m_lastTransaction;
        m_responders.emplace(command.transaction, std::move(responder));
        // Keys only rise, so begin() is the oldest call and not the one just added. A late answer
        // to it finds no entry and is ignored.
        if (m_responders.size() > MaxUnansweredCalls)
            m_responders.erase(m_responders.begin());
    }
    send(command.toMessage());
}

void Connection::send(const Message& message)
{
    if (m_link)
        m_link->send(message);
}

// A fail() in here destroys the link that is emitting the message; Link::process() watches for
// that.
void Connection::receive(const Message& message)
{
    if (message.type == MessageType::SharedObject) {
        if (const auto parsed = SharedObjectMessage::parse(message))
            emit sharedObjectMessageReceived(*parsed, {});
        else
            fail(u"A malformed shared-object message"_s);
    } else if (message.streamId != 0) {
        emit streamMessageReceived(message, {});
    } else if (message.type == MessageType::Command) {
        if (const auto command = Command::parse(message))
            handleCommand(*command);
        else
            fail(u"A malformed command"_s);
    }
}

// The client offers no methods, so any other call from the server is ignored.
void Connection::handleCommand(const Command& command)
{
    if (command.name == "_result"_L1 || command.name == "_error"_L1) {
        if (m_connected)
            handleAnswer(command);
        else if (command.transaction == ConnectTransaction)
            handleConnectAnswer(command);
    } else if (command.name == "onStatus"_L1) {
        handleStatus(command.arguments.value(0).toMap());
    } else if (command.name == "close"_L1) {
        fail(u"Closed by the server"_s);
    }
}

void Connection::handleConnectAnswer(const Command& answer)
{
    const QVariantMap info = answer.arguments.value(0).toMap();
    const QString code = codeOf(info);
    // The code decides here, not whether the answer was named "_result" or "_error".
    if (code == status::ConnectSuccess || status::endsConnection(code))
        return handleStatus(info);

    // A refusal in the server's own words is passed on, and followed by an end that every caller knows.
    if (!code.isEmpty())
        reportLater(info);
    fail(u"The server did not accept the connection"_s);
}

void Connection::handleAnswer(const Command& answer)
{
    if (std::isnan(answer.transaction)) // would match any key
        return;
    // Taken out before the handler runs, because the handler may close or destroy the connection
    // and the responder has to outlive that. A second answer with the same number finds nothing.
    const auto entry = m_responders.extract(answer.transaction);
    if (!entry || !entry.mapped().context)
        return;
    const Responder& responder = entry.mapped();
    if (const auto& handler = answer.name == "_result"_L1 ? responder.onResult : responder.onError)
        handler(answer.arguments.value(0));
}

void Connection::handleStatus(const QVariantMap& info)
{
    const QString code = codeOf(info);
    if (status::endsConnection(code))
        return end(info);
    if (code == status::ConnectSuccess) {
        // A repeated success is ignored, so it starts no second chain of silence checks and emits
        // no second status.
        if (std::exchange(m_connected, true))
            return;
        if (m_now) {
            m_lastHeard = m_now();
            checkSilence();
        }
    }
    // Emitted last, because a slot may destroy this object.
    emit statusReceived(code, info);
}

void Connection::fail(const QString& reason)
{
    // m_connected has to be read before end() resets it.
    end(m_connected ? statusInfo(u"status"_s, status::ConnectClosed, reason)
                    : statusInfo(u"error"_s, status::ConnectFailed, reason));
}

void Connection::end(const QVariantMap& info)
{
    dropLink();
    reportLater(info);
}

void Connection::dropLink()
{
    if (!m_link)
        return;
    m_link.reset();
    m_pongAwaited.reset();
    m_connected = false;
    m_responders.clear();
    // The state is reset first, so a slot that calls isConnected() gets false and call() does
    // nothing.
    emit linkDropped({});
}

void Connection::heard()
{
    if (m_now && m_connected) {
        m_lastHeard = m_now();
        // Whatever bytes arrive count as the answer, not just a pong.
        m_pongAwaited.reset();
    }
}

// One check is due for as long as the connection stands, and a ping adds the wait for its answer. Both look at the
// clock, since a check may come late, or early, and the clock may be set back.
void Connection::checkSilence()
{
    const std::chrono::milliseconds now = m_now();
    // Had the clock been set back, quiet would be negative and the next wait too long; this makes
    // it 0.
    m_lastHeard = std::min(m_lastHeard, now);
    const std::chrono::milliseconds quiet = now - m_lastHeard;
    if (quiet >= PingAfter && !m_pongAwaited) {
        send(userControlMessage(UserControl::Ping, {quint32(now.count())}));
        m_pinged = now;
        m_pongAwaited = std::make_unique<QObject>();
        awaitPong();
    }
    // After 3 s of quiet the next check is due in 2 s, when the 5 s are full.
    m_scheduler(quiet >= PingAfter ? PingAfter : PingAfter - quiet, m_link.get(), [this] { checkSilence(); });
}

void Connection::awaitPong()
{
    const std::chrono::milliseconds now = m_now();
    m_pinged = std::min(m_pinged, now);
    if (now - m_pinged >= PingTimeout)
        return fail(u"The server has stopped answering"_s);
    // If the timer fires 4 s after the ping, this waits 1 s more.
    m_scheduler(PingTimeout - (now - m_pinged), m_pongAwaited.get(), [this] { awaitPong(); });
}

void Connection::reportLater(const QVariantMap& info)
{
    // The queued call is bound to this object and is discarded if the object is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, info] { emit statusReceived(codeOf(info), info); }, Qt::QueuedConnection);
}

} // namespace pavilo::rtmp
