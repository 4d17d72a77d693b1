/*
 * Runs the connections of an RTMP server and leaves the meaning of calls to its subclasses. A
 * socket becomes a peer, whose messages are parsed and served: the call is recorded, a scripted
 * step is taken if one waits, the subclass handles the call, and the answer is sent, held or
 * dropped. A peer must connect before anything else, and exactly once.
 */
#include "devserver/RtmpServer.h"

#include "rtmp/Command.h"
#include "rtmp/Link.h"
#include "rtmp/SharedObjectMessage.h"
#include "rtmp/Status.h"

using namespace Qt::StringLiterals;

namespace pavilo::devserver {

using rtmp::Command;

// Only a reference to the rewrite function is kept, so that function must outlive the server; one
// set later still takes effect.
RtmpServer::RtmpServer(const Rewrite& rewrite)
    : m_rewrite(rewrite)
    , m_listener([this](QTcpSocket* socket) { accept(socket); })
{
}

QList<Call> RtmpServer::calls(const QString& name) const
{
    QList<Call> found;
    for (const Call& call : m_calls) {
        if (name.isEmpty() || call.name == name)
            found.append(call);
    }
    return found;
}

Call RtmpServer::last(const QString& name) const
{
    const QList<Call> found = calls(name);
    // With no calls the index is -1, for which value() returns a default Call.
    return found.value(found.size() - 1);
}

void RtmpServer::failNext(const QString& name)
{
    add({.name = name, .fail = true});
}

void RtmpServer::sendStatus(const QString& code)
{
    for (Peer* peer : peers())
        sendStatus(*peer, code);
}

void RtmpServer::sendStatus(Peer& peer, const QString& code)
{
    peer.link->send(Command::status(rtmp::statusInfo(u"status"_s, code)).toMessage());
}

void RtmpServer::hangUp(Peer& peer)
{
    // Closing the link can report back here through its closed signal. Removing the peer first
    // makes a second call return at once, so left() runs once per peer.
    if (!m_peers.removeOne(&peer))
        return;
    peer.link->close();
    left(peer);
    // The call may come from a signal of the link, which is the peer's child, so deletion waits
    // for the event loop.
    peer.deleteLater();
}

void RtmpServer::accept(QTcpSocket* socket)
{
    auto* peer = new Peer;
    peer->setParent(&m_peerOwner);
    peer->link = new rtmp::Link(socket, rtmp::Link::Role::Server, peer);
    m_peers.append(peer);
    QObject::connect(peer->link, &rtmp::Link::received, peer,
                     [this, peer](const rtmp::Message& message) { receive(*peer, message); });
    QObject::connect(peer->link, &rtmp::Link::closed, peer, [this, peer] { hangUp(*peer); });
}

void RtmpServer::receive(Peer& peer, const rtmp::Message& message)
{
    if (message.type == rtmp::MessageType::Command) {
        if (const auto command = Command::parse(message))
            serve(peer, *command);
    } else if (message.type == rtmp::MessageType::SharedObject && peer.connected) {
        if (const auto request = rtmp::SharedObjectMessage::parse(message))
            handleSharedObject(peer, *request);
    }
}

void RtmpServer::serve(Peer& peer, const Command& command)
{
    const bool connecting = command.name == u"connect";
    // True for a second connect and for any other call before the first; both end the connection.
    if (connecting == peer.connected)
        return hangUp(peer);
    // Recorded before the step is applied, so failed and dropped calls count too. The user id is
    // the one from before this call.
    if (m_recording)
        m_calls.append({command.name, command.arguments, peer.userId});

    Step step = take({command.name});
    const Command answer = connecting ? answerConnect(peer, command, step) : answerCall(peer, command, step);
    // A held answer may outlive its connection, hence the QPointer. Transaction 0 expects no
    // answer. A rejected connect is hung up only after its error has been sent.
    const auto send = [this, peer = QPointer(&peer), answer] {
        if (peer && answer.transaction != 0)
            peer->link->send(answer.toMessage());
        if (peer && !peer->connected)
            hangUp(*peer);
    };
    // The call has already been handled here; drop and hold affect only the answer, and drop wins
    // if both are set.
    if (step.drop)
        hangUp(peer);
    else if (step.hold)
        step.hold->keep(send);
    else
        send();
}

Command RtmpServer::answerConnect(Peer& peer, const Command& command, const Step& step)
{
    // A scripted failure skips admit(), so the subclass never sees the connection attempt.
    peer.connected = !step.fail && admit(peer, command.arguments);
    if (!peer.connected)
        return Command::error(command.transaction, rtmp::statusInfo(u"error"_s, rtmp::status::ConnectRejected));
    return Command::result(command.transaction, rtmp::statusInfo(u"status"_s, rtmp::status::ConnectSuccess));
}

Command RtmpServer::answerCall(Peer& peer, const Command& command, const Step& step)
{
    // A scripted answer or failure bypasses handle(). A failure without an answer leaves the
    // result empty, which becomes the error below.
    std::optional<QVariant> result =
        step.answer || step.fail ? step.answer : handle(peer, command.name, command.arguments);
    if (!result)
        return Command::error(command.transaction, rtmp::statusInfo(u"error"_s, u"NetConnection.Call.Failed"_s));
    if (step.edit)
        step.edit(*result);
    if (m_rewrite && command.transaction != 0)
        m_rewrite(command.name, *result);
    return Command::result(command.transaction, *result);
}

} // namespace pavilo::devserver
