/*
 * Holds the slots of one shared object and keeps its subscribers in step. A client's event enters
 * through handle, where a write passes the guard before set stores it, raises the version and
 * sends the change on; the server's own writes call set directly. Outgoing values pass the
 * rewrite, while the stored ones stay as written. Peers are held as bare pointers, so unsubscribe
 * has to run before a peer is destroyed.
 */
#include "devserver/SharedSlots.h"

#include "devserver/RtmpServer.h"
#include "rtmp/Limits.h"
#include "rtmp/Link.h"
#include "rtmp/SharedObjectMessage.h"

#include <algorithm>

namespace pavilo::devserver {

using Event = rtmp::SharedObjectEvent;
using namespace Qt::StringLiterals;

namespace {

/// What a subscription's answer may take, with room to spare for the chunks around it.
constexpr qsizetype SubscriptionRoom = rtmp::limits::MessageSize - 64 * 1024;

} // namespace

// The rewrite is kept by reference and must outlive this object; the guard and the stored callback
// are its own.
SharedSlots::SharedSlots(QString name, const Rewrite& rewrite, Guard guard, Stored stored)
    : m_name(std::move(name))
    , m_rewrite(rewrite)
    , m_guard(std::move(guard))
    , m_stored(std::move(stored))
{
}

void SharedSlots::set(const QString& slot, const QVariant& value, const Peer* writer)
{
    // Storing comes first because message stamps what is sent with the version that store has just
    // raised.
    const Event event = store(slot, value);
    // The writer is taken out of a copy of the list and gets a Success, since it already holds the
    // value. With no writer, or one not subscribed, all subscribers get the change.
    QList<Peer*> others = m_subscribers;
    if (const qsizetype index = others.indexOf(writer); index >= 0)
        send({others.takeAt(index)}, {{Event::Type::Success, slot}});
    send(others, {event});
    if (m_stored)
        m_stored(slot, value);
}

void SharedSlots::set(const QList<std::pair<QString, QVariant>>& changes)
{
    QList<Event> events;
    for (const auto& [slot, value] : changes)
        events.append(store(slot, value));
    // Three changes raise the version by three but go out as one message, stamped with the last.
    send(m_subscribers, events);
    for (const auto& [slot, value] : changes) {
        if (m_stored)
            m_stored(slot, value);
    }
}

void SharedSlots::tell(Peer& peer, const QString& slot, const QVariant& value) const
{
    send({&peer}, {change(slot, value)});
}

void SharedSlots::handle(Peer& peer, const Event& request)
{
    const bool writing = request.type == Event::Type::RequestChange || request.type == Event::Type::RequestRemove;
    if (request.type == Event::Type::Use)
        return subscribe(peer);
    if (request.type == Event::Type::Release) {
        m_subscribers.removeOne(&peer);
        return;
    }
    if (!writing || !(m_subscribers.contains(&peer) || isSilenced(peer)))
        return;

    // A null change counts as a deletion, so the guard and the comparison below see one form of
    // it, the invalid value.
    const QVariant written =
        request.type == Event::Type::RequestChange && !request.value.isNull() ? request.value : QVariant();
    // No value refuses the write, whereas an optional that holds an invalid value accepts it as a
    // deletion.
    if (const std::optional<QVariant> stored = m_guard(peer, request.name, written)) {
        set(request.name, *stored, &peer);
        // The writer's copy holds what it wrote, and the guard may have stored something else.
        if (*stored != written)
            tell(peer, request.name, *stored);
        return;
    }
    ++m_refusals;
    send({&peer}, {{Event::Type::Status, u"SharedObject.WriteRefused"_s, u"error"_s}});
}

void SharedSlots::unsubscribe(Peer& peer)
{
    m_subscribers.removeOne(&peer);
    m_silenced.removeOne(&peer);
}

void SharedSlots::silence(Peer& peer)
{
    // Without a subscription, broadcasts pass the peer by; the check in send also holds back
    // direct answers to its writes.
    m_subscribers.removeOne(&peer);
    if (!isSilenced(peer))
        m_silenced.append(&peer);
}

void SharedSlots::subscribe(Peer& peer)
{
    if (isSilenced(peer))
        return;
    if (!m_subscribers.contains(&peer))
        m_subscribers.append(&peer);
    // Clear comes before the slots, so that a copy left from an earlier subscription keeps nothing
    // that has since been removed.
    QList<Event> events{{Event::Type::UseSuccess}, {Event::Type::Clear}};
    for (const auto [slot, value] : std::as_const(m_data).asKeyValueRange())
        events.append(change(slot, value));
    rtmp::Message answer = message(events);
    if (answer.payload.size() > SubscriptionRoom)
        answer = message(fitted(std::move(events)));
    send({&peer}, answer);
}

// The whole object goes in one message, and one too long to pass would reach the newcomer as nothing at all, flags and
// users too. So the longest slots are left out until it fits: they can only be lines, which come in it unseen anyway,
// or a record that its own writer made long.
QList<Event> SharedSlots::fitted(QList<Event> events) const
{
    QList<std::pair<qsizetype, qsizetype>> sizes; // of each event, and where it stands
    qsizetype total = 0;
    for (qsizetype at = 0; at < events.size(); ++at) {
        // Each event is measured as a message of its own, so what a message carries besides its
        // events is counted once per event and the total errs on the high side.
        sizes.append({message({events[at]}).payload.size(), at});
        total += sizes.back().first;
    }

    std::ranges::sort(sizes, std::ranges::greater());
    // Marking by position lets the kept events stay in their order, with UseSuccess and Clear in
    // front.
    QList<bool> left(events.size(), false);
    for (const auto& [size, at] : sizes) {
        if (total <= SubscriptionRoom)
            break;
        if (events[at].type == Event::Type::Change) {
            left[at] = true;
            total -= size;
        }
    }
    QList<Event> kept;
    for (qsizetype at = 0; at < events.size(); ++at) {
        if (!left[at])
            kept.append(std::move(events[at]));
    }
    return kept;
}

Event SharedSlots::store(const QString& slot, const QVariant& value)
{
    ++m_version;
    if (value.isNull()) {
        m_data.remove(slot);
        return {Event::Type::Remove, slot};
    }
    m_data.insert(slot, value);
    return change(slot, value);
}

Event SharedSlots::change(const QString& slot, QVariant value) const
{
    if (m_rewrite)
        m_rewrite(slot, value);
    return {Event::Type::Change, slot, value};
}

rtmp::Message SharedSlots::message(const QList<Event>& events) const
{
    return rtmp::SharedObjectMessage{m_name, m_version, false, events}.toMessage();
}

void SharedSlots::send(const QList<Peer*>& peers, const QList<Event>& events) const
{
    if (!peers.isEmpty() && !events.isEmpty())
        send(peers, message(events));
}

void SharedSlots::send(const QList<Peer*>& peers, const rtmp::Message& message) const
{
    for (Peer* peer : peers) {
        if (!isSilenced(*peer))
            peer->link->send(message);
    }
}

} // namespace pavilo::devserver
