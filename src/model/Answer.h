#pragma once

#include <QString>
#include <QVariant>

namespace pavilo {

/// The envelope of an HTTP answer. It converts to false when there was no answer: an empty text, or no JSON object.
struct Answer {
    static Answer parsingJSON(const QByteArray& text);

    explicit operator bool() const { return present; }
    bool accepted() const { return successYN == u"Y"; }

    bool present = false;
    QString successYN;
    QString message;
    QString sessKey;
    QVariant data;
    QVariant array;
    QVariant object;
    QVariant returned; ///< The member "return".
    QVariant envelope; ///< The whole of it, for the members that only one request has.
};

} // namespace pavilo
