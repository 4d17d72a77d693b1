/*
 * Parses the JSON text of an HTTP answer into the envelope's common members and keeps the whole
 * beside them.
 */
#include "model/Answer.h"

#include "model/Value.h"

#include <QJsonDocument>

namespace pavilo {

Answer Answer::parsingJSON(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    // Broken JSON and a top-level array end here too. `present` stays false and `successYN` null,
    // so accepted() is false as well.
    if (!document.isObject())
        return {};

    const QVariant envelope = document.toVariant();
    return {
        .present = true,
        .successYN = value::text(value::at(envelope, "successYN")),
        .message = value::text(value::at(envelope, "message")),
        .sessKey = value::text(value::at(envelope, "sessKey")),
        .data = value::at(envelope, "data"),
        .array = value::at(envelope, "array"),
        .object = value::at(envelope, "object"),
        .returned = value::at(envelope, "return"),
        .envelope = envelope,
    };
}

} // namespace pavilo
