#pragma once

#include <QString>

namespace pavilo {

/// A server date, "2026-01-31 18:05:00" in local time, as milliseconds since the epoch; 0 for any other text.
qint64 getTime(const QString& serverDate);

/// Puts thousands separators into a text of digits.
QString makeCurrency(const QString& digits);

} // namespace pavilo
