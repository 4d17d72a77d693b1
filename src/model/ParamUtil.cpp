/*
 * Converts text to Base64 and back.
 */
#include "model/ParamUtil.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace pavilo::ParamUtil {

QString paramBase64Encoder(const QString& text)
{
    // Returning the argument itself keeps a null text null instead of merely empty.
    return text.isEmpty() ? text : QString::fromLatin1(text.toUtf8().toBase64());
}

QString paramBase64Decoder(const QString& text)
{
    if (text.isEmpty())
        return text;

    // Some encoders break their output into lines.
    QByteArray encoded = text.toLatin1();
    encoded.removeIf([](char c) { return c == '\n' || c == '\r' || c == ' '; });
    // Line breaks and spaces must be gone by now, since this option fails on a foreign character
    // instead of skipping it.
    const auto bytes = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return u""_s;

    // A byte order mark at the start selects the encoding, such as UTF-16; without one the bytes
    // are read as UTF-8.
    const auto encoding = QStringConverter::encodingForData(*bytes).value_or(QStringConverter::Utf8);
    return QStringDecoder(encoding, QStringConverter::Flag::Stateless).decode(*bytes);
}

} // namespace pavilo::ParamUtil
