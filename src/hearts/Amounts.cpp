#include "hearts/Amounts.h"

#include <QtNumeric>

#include <algorithm>
#include <limits>

namespace pavilo {

qint64 readAmount(const QString& text)
{
    return text.section(u'.', 0, 0).toLongLong();
}

qint64 rangeTotal(qint64 start, qint64 end)
{
    const auto [low, high] = std::minmax(start, end);
    if (low < 0)
        return 0;
    if (low == 0)
        return high;

    // One of the two is even; halving that one first keeps the product exact.
    quint64 count = static_cast<quint64>(high - low) + 1;
    quint64 ends = static_cast<quint64>(low) + static_cast<quint64>(high);
    (count % 2 == 0 ? count : ends) /= 2;

    constexpr quint64 largest = std::numeric_limits<qint64>::max();
    quint64 total = 0;
    return static_cast<qint64>(qMulOverflow(count, ends, &total) ? largest : std::min(total, largest));
}

} // namespace pavilo
