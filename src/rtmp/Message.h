#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace pavilo::rtmp {

enum class MessageType : quint8 {
    ChunkSize = 1,
    Abort = 2,
    Acknowledgement = 3,
    UserControl = 4,
    WindowSize = 5,
    PeerBandwidth = 6,
    Audio = 8,
    Video = 9,
    Data = 18,
    SharedObject = 19,
    Command = 20,
    Aggregate = 22,
};

struct Message {
    MessageType type = MessageType::Command;
    quint32 streamId = 0;  ///< 0 is the connection itself
    quint32 timestamp = 0; ///< milliseconds, wrapping at 2^32
    QByteArray payload;

    bool operator==(const Message&) const = default;
};

enum class UserControl : quint16 { BufferLength = 3, Ping = 6, Pong = 7 };

/// A protocol control message that holds one 32-bit number.
Message controlMessage(MessageType type, quint32 value);
Message userControlMessage(UserControl event, std::initializer_list<quint32> values);

/// The messages inside an aggregate, moved to its timestamp; nothing if it is malformed.
std::optional<QList<Message>> splitAggregate(const Message& aggregate);

} // namespace pavilo::rtmp
