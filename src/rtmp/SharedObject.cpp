/*
 * Keeps a local copy of a remote object's slots and reconciles it with the server. setValue()
 * changes the copy first and queues the write in m_writes; receive() applies the server's events
 * in order, and acceptWrite() or rejectWrite() settles the queued writes. All changes to m_data go
 * through store() or clear(), which keep m_footprint in step with it. Once detach() has run, the
 * copy can still be read but no longer follows the server.
 */
#include "rtmp/SharedObject.h"

#include "rtmp/Amf0.h"
#include "rtmp/Limits.h"
#include "rtmp/SharedObjectMessage.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pavilo::rtmp {

namespace {

using Code = SlotChange::Code;
using Type = SharedObjectEvent::Type;

// Bounds the queue when a server never answers: the 4097th write pushes out the oldest.
constexpr size_t MaxUnansweredWrites = 4096;

} // namespace

SharedObject::SharedObject(Connection& connection, QString name, QObject* parent)
    : QObject(parent)
    , m_connection(&connection)
    , m_name(std::move(name))
{
}

SharedObject::~SharedObject()
{
    close();
}

void SharedObject::open()
{
    if (m_open || !m_connection || !m_connection->isConnected())
        return;
    m_open = true;
    m_version = 0;
    connect(m_connection, &Connection::sharedObjectMessageReceived, this, &SharedObject::receive);
    connect(m_connection, &Connection::linkDropped, this, &SharedObject::detach);
    send({.type = Type::Use});
}

void SharedObject::close()
{
    // The release has to go out before detach() clears m_open and cuts the signals. After a
    // dropped link m_open is already false, so only the copy is cleared.
    if (m_open) {
        send({.type = Type::Release});
        detach();
    }
    clear();
}

void SharedObject::setValue(const QString& slot, const QVariant& value)
{
    if (!m_open)
        return;
    // Holds its own copies, so arguments that refer into m_data survive store(). Any null value
    // becomes an invalid one, which store() takes as a deletion.
    const Write write{slot, value.isNull() ? QVariant() : value, m_data.value(slot)};
    m_writes.push_back(write);
    if (m_writes.size() > MaxUnansweredWrites)
        m_writes.pop_front();
    send({write.value.isValid() ? Type::RequestChange : Type::RequestRemove, write.slot, write.value});
    store(write.slot, write.value);
}

void SharedObject::send(const SharedObjectEvent& event)
{
    m_connection->send(SharedObjectMessage{.name = m_name, .version = m_version, .events = {event}}.toMessage());
}

void SharedObject::receive(const SharedObjectMessage& message)
{
    if (message.name != m_name)
        return;
    m_version = message.version;

    QList<SlotChange> changes;
    changes.reserve(message.events.size());
    for (const SharedObjectEvent& event : message.events)
        apply(event, changes);
    // Emitted last, because a listener may destroy this object.
    if (!changes.isEmpty())
        emit synchronised(changes);
}

void SharedObject::apply(const SharedObjectEvent& event, QList<SlotChange>& changes)
{
    switch (event.type) {
    case Type::Clear:
        // Unanswered writes stay queued, so the answers that are still to come find them.
        clear();
        return changes.append({.code = Code::Clear});
    case Type::Change:
        // Passed over, not kept stale: one writer must not cut the others off. Listeners drop it with the copy.
        if (!fits(event.name, event.value)) {
            if (!m_data.contains(event.name))
                return;
            store(event.name, {});
            return changes.append({Code::Delete, event.name});
        }
        store(event.name, event.value);
        return changes.append({Code::Change, event.name, event.value});
    case Type::Remove:
        // Some servers answer our own deletion this way instead of accepting it.
        if (const auto write = oldestWrite(event.name); write != m_writes.end() && !write->value.isValid())
            return changes.append(acceptWrite(event.name));
        store(event.name, {});
        return changes.append({Code::Delete, event.name});
    case Type::Success:
        return changes.append(acceptWrite(event.name));
    case Type::Status:
        return changes.append(rejectWrite());
    default:
        return;
    }
}

SlotChange SharedObject::acceptWrite(const QString& slot)
{
    QVariant value = m_data.value(slot);
    // Only the oldest write to the slot is settled. Say we wrote 2, then 3: accepting 2 leaves 3
    // in the copy and makes 2 the value to return to if 3 is refused. Without a queued write, the
    // copy's present value is reported.
    if (const auto write = oldestWrite(slot); write != m_writes.end()) {
        value = write->value;
        m_writes.erase(write);
        // Someone else's change may have crossed ours on the way. Ours reached the server later, so it stands.
        if (const auto next = oldestWrite(slot); next != m_writes.end())
            next->previous = value;
        else
            store(slot, value);
    }
    return {value.isValid() ? Code::Success : Code::Delete, slot, value};
}

// A refusal names no slot, but writes are answered in order.
SlotChange SharedObject::rejectWrite()
{
    if (m_writes.empty())
        return {.code = Code::Reject};
    const Write write = std::move(m_writes.front());
    m_writes.pop_front();
    // Say the slot held 1 and we wrote 2, then 3. Refusing 2 leaves 3 in the copy, but a refusal
    // of 3 must now lead back to 1. With no later write, the copy is rolled back only if it still
    // holds the refused value; otherwise a newer change from someone else would be lost.
    if (const auto next = oldestWrite(write.slot); next != m_writes.end())
        next->previous = write.previous;
    else if (m_data.value(write.slot) == write.value)
        store(write.slot, write.previous);
    return {Code::Reject, write.slot};
}

std::deque<SharedObject::Write>::iterator SharedObject::oldestWrite(const QString& slot)
{
    return std::ranges::find(m_writes, slot, &Write::slot);
}

bool SharedObject::fits(const QString& slot, const QVariant& value) const
{
    // A replaced slot gives its share back first: at 90 of 100, swapping an entry of 20 for one of
    // 30 just fits, since 90 - 20 + 30 = 100.
    const qsizetype old = m_data.contains(slot) ? amf0::footprint(slot) + amf0::footprint(m_data.value(slot)) : 0;
    return m_footprint - old + amf0::footprint(slot) + amf0::footprint(value) <= limits::SharedObjectFootprint;
}

void SharedObject::store(const QString& slot, const QVariant& value)
{
    if (const QVariant old = m_data.take(slot); old.isValid())
        m_footprint -= amf0::footprint(slot) + amf0::footprint(old);
    if (value.isValid()) {
        m_data.insert(slot, value);
        m_footprint += amf0::footprint(slot) + amf0::footprint(value);
    }
}

void SharedObject::clear()
{
    m_data.clear();
    m_footprint = 0;
}

void SharedObject::detach()
{
    m_connection->disconnect(this);
    m_open = false;
    // No answers can arrive any more, and old writes must not be matched with those of a later
    // open().
    m_writes.clear();
}

} // namespace pavilo::rtmp
