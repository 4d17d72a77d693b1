/*
 * Runs one stream through its life on a shared connection. start() queues the play or publish
 * command and asks for a stream id; created() stores the id and flushes what send() has held back.
 * From then on receive() picks out the messages with that id and turns them into signals. Every
 * ending goes through release(), which tells the server, lets go of the connection and leaves the
 * state Closed for good; finish() adds a status that is delivered later from the event loop.
 */
#include "rtmp/Stream.h"

#include "rtmp/Amf0.h"
#include "rtmp/Command.h"
#include "rtmp/Limits.h"
#include "rtmp/Link.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace pavilo::rtmp {

Stream::Stream(Connection& connection, QObject* parent)
    : QObject(parent)
    , m_connection(&connection)
{
}

Stream::~Stream()
{
    release();
}

void Stream::play(const QString& name)
{
    start(State::Playing, {.name = u"play"_s, .arguments = {name}});
}

void Stream::publish(const QString& name)
{
    start(State::Publishing, {.name = u"publish"_s, .arguments = {name, u"live"_s}});
}

// A player ends at once. A publisher without an id has nothing to unpublish, so it ends at once
// too, and a late id is ignored by created(). Otherwise it waits for the server's confirmation,
// for at most UnpublishTimeout. An idle stream is left as it is and can still be started.
void Stream::close()
{
    if (m_state == State::Playing) {
        finish(u"status"_s, status::PlayStop);
    } else if (m_state == State::Publishing && m_id == 0) {
        finish(u"status"_s, status::UnpublishSuccess);
    } else if (m_state == State::Publishing) {
        m_state = State::Unpublishing;
        send(Command{.name = u"closeStream"_s}.toMessage());
        m_connection->m_scheduler(UnpublishTimeout, this, [this] {
            // The confirmation may have come first; release() has then left Unpublishing, and a
            // second status must not follow.
            if (m_state == State::Unpublishing)
                finish(u"status"_s, status::UnpublishSuccess);
        });
    }
}

void Stream::setBufferTime(std::chrono::milliseconds time)
{
    m_bufferTime = time;
    sendBufferTime();
}

void Stream::setReadingPaused(bool paused)
{
    // The flag changes only while playing, and the link is told only when it really changes.
    if (m_state == State::Playing && std::exchange(m_paused, paused) != paused)
        m_connection->m_link->setReadingPaused(paused);
}

void Stream::sendData(const QString& handler, const QVariantList& arguments)
{
    if (m_state == State::Publishing)
        send({.type = MessageType::Data, .payload = amf0::encode(QVariantList{handler} + arguments)});
}

void Stream::sendMedia(const MediaPacket& packet)
{
    // The cast relies on both enums using 8 for audio and 9 for video.
    if (m_state == State::Publishing)
        send({.type = MessageType(packet.type), .timestamp = packet.timestamp, .payload = packet.body});
}

qint64 Stream::backlog() const
{
    // Before the id arrives, this adds the payloads held here to the link's backlog, which covers
    // the whole connection and not just this stream.
    return m_waitingBytes + (m_connection && m_connection->m_link ? m_connection->m_link->backlog() : 0);
}

void Stream::start(State state, const Command& command)
{
    if (m_state != State::Idle)
        return;
    if (!m_connection || !m_connection->isConnected())
        return finish(u"error"_s, status::StreamFailed);

    m_state = state;
    connect(m_connection, &Connection::linkDropped, this, &Stream::release);
    connect(m_connection, &Connection::streamMessageReceived, this, &Stream::receive);
    // With no id yet, this goes to the head of m_waiting, so data sent right after publish() still
    // follows the command.
    send(command.toMessage());

    m_connection->call(u"createStream"_s, {},
                       {.context = this,
                        .onResult = [this](const QVariant& id) { created(id); },
                        .onError = [this](const QVariant&) { created({}); }});
    // The timer is not cancelled. If the id has come or the stream has closed, created() ignores
    // the call; otherwise the invalid value counts as a failure.
    m_connection->m_scheduler(CreateTimeout, this, [this] { created({}); });
}

void Stream::created(const QVariant& id)
{
    if (m_state == State::Closed || m_id != 0)
        return;
    const double number = id.toDouble();
    // An invalid id converts to 0 and is refused, as 0 means "not created" here. The negated form
    // also catches NaN, for which both comparisons are false.
    if (!(number >= 1 && number <= 0xFFFFFFFF))
        return finish(u"error"_s, status::StreamFailed);

    // Set before the flush, or send() would queue the messages again.
    m_id = quint32(number);
    m_waitingBytes = 0;
    for (const Message& message : std::exchange(m_waiting, {}))
        send(message);
    sendBufferTime();
}

void Stream::send(Message message)
{
    if (m_id != 0) {
        message.streamId = m_id;
        return m_connection->send(message);
    }
    m_waitingBytes += message.payload.size();
    m_waiting.append(std::move(message));
    // The limit applies to what is held here; passing it ends the stream with StreamFailed.
    if (m_waitingBytes > limits::Backlog)
        finish(u"error"_s, status::StreamFailed);
}

void Stream::sendBufferTime()
{
    // Called both when the time is set and when the id arrives, so whichever comes later sends it.
    if (m_state == State::Playing && m_id != 0 && m_bufferTime)
        m_connection->send(userControlMessage(UserControl::BufferLength, {m_id, quint32(m_bufferTime->count())}));
}

void Stream::receive(const Message& message)
{
    if (message.streamId != m_id)
        return;
    // Comes before the test for Playing, because publishers need their status messages too.
    if (message.type == MessageType::Command)
        return receiveCommand(message);
    if (m_state != State::Playing)
        return;

    if (message.type == MessageType::Data)
        receiveData(message);
    else if (message.type == MessageType::Aggregate)
        receiveAggregate(message);
    else if ((message.type == MessageType::Audio || message.type == MessageType::Video) && !message.payload.isEmpty())
        emit mediaReceived({MediaPacket::Type(message.type), message.timestamp, message.payload});
}

void Stream::receiveAggregate(const Message& message)
{
    const auto parts = splitAggregate(message);
    if (!parts)
        return m_connection->fail(u"A malformed aggregate"_s);

    // A listener may destroy the stream between two parts. If it only closes it, m_id becomes 0
    // and receive() drops the remaining parts.
    const QPointer<Stream> alive(this);
    for (const Message& part : *parts) {
        if (alive && part.type != MessageType::Aggregate) // nesting would let the peer choose our stack depth
            receive(part);
    }
}

void Stream::receiveCommand(const Message& message)
{
    const auto command = Command::parse(message);
    if (!command)
        return m_connection->fail(u"A malformed command"_s);
    if (command->name != "onStatus"_L1)
        return;

    const QVariantMap info = command->arguments.value(0).toMap();
    const QString code = info.value(u"code"_s).toString();
    if (m_state == State::Unpublishing) {
        // While unpublishing, other statuses are swallowed. The release comes before the signal so
        // that the timeout finds the stream closed and a listener may destroy it.
        if (code != status::UnpublishSuccess)
            return;
        release();
    }
    emit statusReceived(code, info);
}

void Stream::receiveData(const Message& message)
{
    auto values = amf0::decode(message.payload);
    if (!values)
        return m_connection->fail(u"A malformed data frame"_s);
    // For example, "@setDataFrame", "onMetaData", {...} is reported as handler "onMetaData" with
    // the object as its argument.
    if (values->value(0) == u"@setDataFrame"_s) // some servers relay the publisher's frame as it came
        values->removeFirst();
    if (!values->isEmpty())
        emit dataReceived(values->first().toString(), values->mid(1));
}

void Stream::finish(const QString& level, const QString& code)
{
    release();
    const QVariantMap info = statusInfo(level, code);
    // Queued so that the caller of close() or play() gets no signal from inside its call. Qt drops
    // it if the stream is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, code, info] { emit statusReceived(code, info); }, Qt::QueuedConnection);
}

// The order matters: reading resumes only while the state is still Playing, and both commands need
// the id, so the fields are reset last. After close() on a publisher, closeStream has already been
// sent and only deleteStream follows. A second call finds no connection and sends nothing.
void Stream::release()
{
    if (m_connection) {
        m_connection->disconnect(this);
        if (m_connection->isConnected()) {
            setReadingPaused(false);
            if (m_id != 0 && m_state != State::Unpublishing)
                send(Command{.name = u"closeStream"_s}.toMessage());
            if (m_id != 0)
                m_connection->call(u"deleteStream"_s, {m_id});
        }
    }
    m_connection = nullptr;
    m_state = State::Closed;
    m_id = 0;
    m_waiting.clear();
    m_waitingBytes = 0;
}

} // namespace pavilo::rtmp
