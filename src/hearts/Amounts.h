#pragma once

#include <QString>

namespace pavilo {

/// A typed amount of hearts, with its fraction cut. What is no number, or too large for one, counts as 0.
qint64 readAmount(const QString& text);

/// The sum of every amount from one end to the other; the other end alone when one is 0. It is 0 when an end is
/// negative, and stops at the largest number instead of wrapping round.
qint64 rangeTotal(qint64 start, qint64 end);

} // namespace pavilo
