#pragma once

#include <QString>

namespace pavilo {

inline constexpr qsizetype NameLimit = 40;

/// A peer's text made fit for a row: on one line, and cut after `limit` characters.
QString oneLine(const QString& text, qsizetype limit);

} // namespace pavilo
