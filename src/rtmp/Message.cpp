/*
 * Builds control payloads number by number, and takes an aggregate apart into messages that get
 * its stream id and have their timestamps shifted onto its own.
 */
#include "rtmp/Message.h"

#include "rtmp/Bytes.h"

namespace pavilo::rtmp {

Message controlMessage(MessageType type, quint32 value)
{
    Message message{.type = type};
    appendNumber<4>(message.payload, value);
    return message;
}

Message userControlMessage(UserControl event, std::initializer_list<quint32> values)
{
    Message message{.type = MessageType::UserControl};
    appendNumber<2>(message.payload, quint16(event));
    for (const quint32 value : values)
        appendNumber<4>(message.payload, value);
    return message;
}

std::optional<QList<Message>> splitAggregate(const Message& aggregate)
{
    QList<Message> parts;
    quint32 shift = 0;
    ByteReader in(aggregate.payload);
    while (!in.atEnd()) {
        const auto type = MessageType(in.u8());
        const quint32 size = in.u24();
        quint32 timestamp = in.u24();
        // The low 24 bits come first and the top 8 follow: 0x000010, then 0x01, gives 0x01000010.
        timestamp |= quint32(in.u8()) << 24;
        in.u24(); // a stream id, overridden by the aggregate's
        const QByteArrayView body = in.take(size);
        in.u32(); // the size once more

        // The first part fixes the shift for all: with the aggregate at 1000, parts at 400 and 440
        // become 1000 and 1040. Unsigned wrap-around covers a negative shift.
        if (parts.isEmpty())
            shift = aggregate.timestamp - timestamp;
        parts.append({type, aggregate.streamId, timestamp + shift, body.toByteArray()});
    }
    // One part cut short discards the whole aggregate, including the parts already read.
    if (in.failed())
        return std::nullopt;
    return parts;
}

} // namespace pavilo::rtmp
