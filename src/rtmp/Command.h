#pragma once

#include "rtmp/Message.h"

#include <QVariant>

namespace pavilo::rtmp {

/// A remote call, its answer, or a status.
struct Command {
    QString name;
    double transaction = 0; ///< 0 when no answer is wanted
    QVariant object = QVariant::fromValue(nullptr);
    QVariantList arguments;

    static Command result(double transaction, const QVariant& value);
    static Command error(double transaction, const QVariant& value);
    static Command status(const QVariantMap& info);

    /// Nothing if the message is malformed.
    static std::optional<Command> parse(const Message& message);
    Message toMessage(quint32 streamId = 0) const;
};

/// The object that a status, or the answer to "connect", carries. The level is "status", "warning" or "error".
QVariantMap statusInfo(const QString& level, const QString& code, const QString& description = {});

} // namespace pavilo::rtmp
