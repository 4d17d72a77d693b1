#pragma once

#include <QString>

/// Text as the servers want it encoded: Base64 of UTF-8. A null QString passes through both ways.
namespace pavilo::ParamUtil {

QString paramBase64Encoder(const QString& text);

/// Invalid Base64 gives an empty text, invalid UTF-8 replacement characters.
QString paramBase64Decoder(const QString& text);

} // namespace pavilo::ParamUtil
