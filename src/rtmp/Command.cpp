/*
 * Converts between a Command and the flat AMF0 list in a message payload. parse() and toMessage()
 * rely on the same order: name, transaction, object, then the arguments. The builders wrap their
 * value as the only argument.
 */
#include "rtmp/Command.h"

#include "rtmp/Amf0.h"

using namespace Qt::StringLiterals;

namespace pavilo::rtmp {

Command Command::result(double transaction, const QVariant& value)
{
    // The count constructor gives exactly one argument, even when the value is itself a list.
    return {.name = u"_result"_s, .transaction = transaction, .arguments = QVariantList(1, value)};
}

Command Command::error(double transaction, const QVariant& value)
{
    return {.name = u"_error"_s, .transaction = transaction, .arguments = QVariantList(1, value)};
}

Command Command::status(const QVariantMap& info)
{
    return {.name = u"onStatus"_s, .arguments = QVariantList(1, info)};
}

std::optional<Command> Command::parse(const Message& message)
{
    const std::optional<QVariantList> values = amf0::decode(message.payload);
    // value() yields an invalid QVariant past the end, so an empty list is refused here, while
    // below a missing transaction becomes 0 and missing arguments an empty list.
    if (!values || values->value(0).typeId() != QMetaType::QString)
        return std::nullopt;
    return Command{values->first().toString(), values->value(1).toDouble(), values->value(2), values->mid(3)};
}

Message Command::toMessage(quint32 streamId) const
{
    Message message{.type = MessageType::Command, .streamId = streamId};
    amf0::append(message.payload, name);
    amf0::append(message.payload, transaction);
    amf0::append(message.payload, object);
    for (const QVariant& argument : arguments)
        amf0::append(message.payload, argument);
    return message;
}

QVariantMap statusInfo(const QString& level, const QString& code, const QString& description)
{
    return {{u"level"_s, level}, {u"code"_s, code}, {u"description"_s, description}};
}

} // namespace pavilo::rtmp
