#pragma once

#include "devserver/Script.h"

namespace pavilo::rtmp {
struct SharedObjectEvent;
}

namespace pavilo::devserver {

struct Peer;

/// The server's side of a remote shared object.
class SharedSlots {
public:
    SharedSlots(QString name, const Rewrite& rewrite);

    QString name() const { return m_name; }
    const QVariantMap& data() const { return m_data; }
    const QList<Peer*>& subscribers() const { return m_subscribers; }

    /// Writes a slot and tells every subscriber. Null or an invalid value deletes it.
    void set(const QString& slot, const QVariant& value, const Peer* writer = nullptr);
    /// Several slots in one synchronisation, in this order.
    void set(const QList<std::pair<QString, QVariant>>& changes);
    /// Tells one subscriber of a value without storing it.
    void tell(Peer& peer, const QString& slot, const QVariant& value) const;

    void handle(Peer& peer, const rtmp::SharedObjectEvent& request);
    void unsubscribe(Peer& peer) { m_subscribers.removeOne(&peer); }

private:
    void subscribe(Peer& peer);
    rtmp::SharedObjectEvent store(const QString& slot, const QVariant& value);
    rtmp::SharedObjectEvent change(const QString& slot, QVariant value) const;
    void send(const QList<Peer*>& peers, const QList<rtmp::SharedObjectEvent>& events) const;

    QString m_name;
    const Rewrite& m_rewrite;
    QVariantMap m_data;
    quint32 m_version = 0;
    QList<Peer*> m_subscribers;
};

} // namespace pavilo::devserver
