#pragma once

#include "devserver/Listener.h"
#include "devserver/Script.h"

namespace pavilo::rtmp {
class Link;
struct Command;
struct Message;
struct SharedObjectMessage;
} // namespace pavilo::rtmp

namespace pavilo::devserver {

struct Call {
    QString name;
    QVariantList arguments;
    QString userId; ///< Who was logged in on the connection when the call came.
};

/// One client's connection.
struct Peer : QObject {
    rtmp::Link* link = nullptr;
    bool connected = false;
    QString userId;
    QString channelCode; ///< The broadcast that it registered, or the room whose list it joined.
};

/// What the application and chat servers share: connections, remote calls, and their recording and scripting.
///
/// Opening a connection counts as the call "connect": failNext("connect") rejects one, holdNext("connect") stalls it.
class RtmpServer : public Script {
public:
    explicit RtmpServer(const Rewrite& rewrite);
    virtual ~RtmpServer() = default;

    /// What was received, oldest first; without a name, everything.
    QList<Call> calls(const QString& name = {}) const;
    int count(const QString& name) const { return int(calls(name).size()); }
    /// An empty call when there was none.
    Call last(const QString& name) const;
    void forgetCalls() { m_calls.clear(); }
    void setRecording(bool on) { m_recording = on; }

    /// Answers with an error; the call has no effect.
    void failNext(const QString& name);
    /// Sends every client a status, such as "NetConnection.Connect.NetworkChange".
    void sendStatus(const QString& code);

    Listener& listener() { return m_listener; }

protected:
    virtual bool admit(Peer& peer, const QVariantList& arguments) = 0;
    /// The result, or nothing for an error.
    virtual std::optional<QVariant> handle(Peer& peer, const QString& name, const QVariantList& arguments) = 0;
    virtual void handleSharedObject(Peer&, const rtmp::SharedObjectMessage&) { }
    virtual void left(Peer& peer) = 0;

    const QList<Peer*>& peers() const { return m_peers; }
    static void sendStatus(Peer& peer, const QString& code);
    void hangUp(Peer& peer);

    const Rewrite& m_rewrite;

private:
    void accept(QTcpSocket* socket);
    void receive(Peer& peer, const rtmp::Message& message);
    void serve(Peer& peer, const rtmp::Command& command);
    rtmp::Command answerConnect(Peer& peer, const rtmp::Command& command, const Step& step);
    rtmp::Command answerCall(Peer& peer, const rtmp::Command& command, const Step& step);

    QList<Call> m_calls;
    bool m_recording = true;
    Listener m_listener;
    QObject m_peerOwner;
    QList<Peer*> m_peers;
};

} // namespace pavilo::devserver
