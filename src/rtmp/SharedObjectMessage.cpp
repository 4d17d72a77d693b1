/*
 * Translates shared object messages between bytes and structs. The payload is a header of name,
 * version, flags and a reserved number, followed by events that each carry a type byte, a 32-bit
 * length and their data. parse() confines each event to its length and lets readEvent() interpret
 * it; toMessage() writes the same layout through appendEventData(). The two switches must agree on
 * which types carry a name, a value or nothing.
 */
#include "rtmp/SharedObjectMessage.h"

#include "rtmp/Amf0.h"

#include <QtEndian>

namespace pavilo::rtmp {

namespace {

using Type = SharedObjectEvent::Type;

constexpr quint32 PersistentFlag = 2;

void readEvent(Type type, ByteReader& data, amf0::Reader& values, QList<SharedObjectEvent>& events)
{
    // Charges for the event and its name before storing them. The value is not included, so a
    // caller that reads one by other means has to charge for it.
    const auto add = [&](const QString& name, const QVariant& value) {
        values.charge(data, qsizetype(2 * sizeof(SharedObjectEvent)) + amf0::footprint(name));
        events.append({type, name, value});
    };

    // There is no default: an unknown type adds nothing, and parse() has already stepped over its
    // data by length.
    switch (type) {
    case Type::Use:
    case Type::Release:
    case Type::Clear:
    case Type::UseSuccess:
        return add({}, {});
    case Type::Success:
    case Type::Remove:
    case Type::RequestRemove:
        return add(data.name(), {});
    case Type::Status: {
        // Read in separate statements, since the order in which function arguments are evaluated
        // is unspecified and the code precedes the level on the wire.
        const QString code = data.name();
        const QString level = data.name();
        values.charge(data, amf0::footprint(level));
        return add(code, level);
    }
    case Type::Change:
    case Type::RequestChange:
        // Name and value pairs repeat until the event's data runs out; each pair becomes an event
        // of its own.
        while (!data.atEnd()) {
            const QString name = data.name();
            add(name, values.read(data));
        }
    }
}

void appendEventData(QByteArray& out, const SharedObjectEvent& event)
{
    switch (event.type) {
    case Type::Use:
    case Type::Release:
    case Type::Clear:
    case Type::UseSuccess:
        return;
    case Type::Success:
    case Type::Remove:
    case Type::RequestRemove:
        return appendName(out, event.name);
    case Type::Status:
        appendName(out, event.name);
        return appendName(out, event.value.toString());
    case Type::Change:
    case Type::RequestChange:
        appendName(out, event.name);
        return amf0::append(out, event.value);
    }
}

} // namespace

std::optional<SharedObjectMessage> SharedObjectMessage::parse(const Message& message)
{
    ByteReader in(message.payload);
    SharedObjectMessage parsed;
    parsed.name = in.name();
    parsed.version = in.u32();
    parsed.persistent = (in.u32() & PersistentFlag) != 0;
    in.u32(); // reserved

    // Shared by all events, so that their charges go to one reader rather than a fresh one each.
    amf0::Reader values;
    while (!in.atEnd()) {
        const auto type = Type(in.u8());
        ByteReader data(in.take(in.u32()));
        readEvent(type, data, values, parsed.events);
        // The event has its own reader, so its failure must be carried over to reject the whole
        // message.
        if (data.failed())
            in.fail();
    }
    if (in.failed())
        return std::nullopt;
    return parsed;
}

Message SharedObjectMessage::toMessage() const
{
    Message message{.type = MessageType::SharedObject};
    QByteArray& out = message.payload;
    appendName(out, name);
    appendNumber<4>(out, version);
    appendNumber<4>(out, persistent ? PersistentFlag : 0);
    appendNumber<4>(out, 0);

    for (const SharedObjectEvent& event : events) {
        appendNumber<1>(out, quint8(event.type));
        appendNumber<4>(out, 0); // the length, known once the data is written
        const qsizetype start = out.size();
        appendEventData(out, event);
        // Fills in the four bytes reserved before the data: with start at 30 and 9 bytes of data,
        // the number 9 goes into bytes 26 to 29. The pointer is fetched only now because appending
        // may have moved the buffer.
        qToBigEndian(quint32(out.size() - start), out.data() + start - 4);
    }
    return message;
}

} // namespace pavilo::rtmp
