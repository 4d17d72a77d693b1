/*
 * Reduces repeated paired measurements to one figure, whose value is the median of the ratios of
 * each pair, not the ratio of the two medians.
 */
#include "bench/Figure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pavilo::bench {

double median(QList<double> values)
{
    std::ranges::sort(values);
    // Both indexes meet for an odd count: 5 values use index 2 twice, 4 values use 2 and 1. The
    // list must not be empty.
    return (values.at(values.size() / 2) + values.at((values.size() - 1) / 2)) / 2;
}

void Comparison::add(double ours, double peers)
{
    m_ours.append(ours);
    m_peers.append(peers);
    m_ratios.append(ours / peers);
}

Figure Comparison::figure(const QString& unit) const
{
    const auto [lowest, highest] = std::ranges::minmax(m_ratios);
    return {median(m_ratios), u"%1 / %2 %3; %4 runs from %5 to %6"_s.arg(median(m_ours), 0, 'f', 1)
                                  .arg(median(m_peers), 0, 'f', 1)
                                  .arg(unit)
                                  .arg(m_ratios.size())
                                  .arg(lowest, 0, 'f', 2)
                                  .arg(highest, 0, 'f', 2)};
}

} // namespace pavilo::bench
