#pragma once

#include "rtmp/Message.h"

#include <QVariant>

namespace pavilo::rtmp {

struct SharedObjectEvent {
    enum class Type : quint8 {
        Use = 1,           ///< from the client
        Release = 2,       ///< from the client
        RequestChange = 3, ///< from the client: name and value
        Change = 4,        ///< name and value
        Success = 5,       ///< name
        Status = 7,        ///< the code as name, the level as value
        Clear = 8,
        Remove = 9,         ///< name
        RequestRemove = 10, ///< from the client: name
        UseSuccess = 11,
    };

    Type type = Type::Use;
    QString name;
    QVariant value;

    bool operator==(const SharedObjectEvent&) const = default;
};

struct SharedObjectMessage {
    QString name;
    quint32 version = 0;
    bool persistent = false;
    QList<SharedObjectEvent> events;

    /// Nothing if the message is malformed. Unknown events are skipped; a change of several slots becomes one event
    /// each.
    static std::optional<SharedObjectMessage> parse(const Message& message);
    Message toMessage() const;
};

} // namespace pavilo::rtmp
