#pragma once

#include "devserver/Script.h"

#include <optional>

namespace pavilo::rtmp {
struct Message;
struct SharedObjectEvent;
} // namespace pavilo::rtmp

namespace pavilo::devserver {

struct Peer;

/// The server's side of a remote shared object.
class SharedSlots {
public:
    /// What a client's write of a slot stores, or nothing to refuse it. A deletion comes as an invalid value.
    using Guard =
        std::function<std::optional<QVariant>(const Peer& writer, const QString& slot, const QVariant& value)>;
    /// Told of every slot that was stored, once its subscribers have been sent it.
    using Stored = std::function<void(const QString& slot, const QVariant& value)>;

    SharedSlots(QString name, const Rewrite& rewrite, Guard guard, Stored stored = {});

    QString name() const { return m_name; }
    const QVariantMap& data() const { return m_data; }
    const QList<Peer*>& subscribers() const { return m_subscribers; }
    /// How many of the clients' writes were refused.
    int refusals() const { return m_refusals; }

    /// Writes a slot and tells every subscriber. Null or an invalid value deletes it.
    void set(const QString& slot, const QVariant& value, const Peer* writer = nullptr);
    /// Several slots in one synchronisation, in this order.
    void set(const QList<std::pair<QString, QVariant>>& changes);
    /// Tells one subscriber of a value without storing it.
    void tell(Peer& peer, const QString& slot, const QVariant& value) const;

    void handle(Peer& peer, const rtmp::SharedObjectEvent& request);
    void unsubscribe(Peer& peer);
    /// The connection is sent nothing more and may not subscribe again; what it writes still goes to the guard.
    void silence(Peer& peer);
    bool isSilenced(const Peer& peer) const { return m_silenced.contains(&peer); }

private:
    void subscribe(Peer& peer);
    /// A subscription's answer, short enough to pass.
    QList<rtmp::SharedObjectEvent> fitted(QList<rtmp::SharedObjectEvent> events) const;
    rtmp::SharedObjectEvent store(const QString& slot, const QVariant& value);
    rtmp::SharedObjectEvent change(const QString& slot, QVariant value) const;
    rtmp::Message message(const QList<rtmp::SharedObjectEvent>& events) const;
    void send(const QList<Peer*>& peers, const QList<rtmp::SharedObjectEvent>& events) const;
    void send(const QList<Peer*>& peers, const rtmp::Message& message) const;

    QString m_name;
    const Rewrite& m_rewrite;
    Guard m_guard;
    Stored m_stored;
    QVariantMap m_data;
    quint32 m_version = 0;
    QList<Peer*> m_subscribers;
    QList<const Peer*> m_silenced;
    int m_refusals = 0;
};

} // namespace pavilo::devserver
