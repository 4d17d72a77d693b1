#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace pavilo::bench {

struct Figure {
    double value = 0;
    /// What the value was worked out from.
    QString detail;
};

/// By name.
using Figures = QMap<QString, Figure>;

double median(QList<double> values);

/// Runs of the client, each with one of its peer.
class Comparison {
public:
    void add(double ours, double peers);
    /// The median of the runs' ratios.
    Figure figure(const QString& unit) const;

private:
    QList<double> m_ours;
    QList<double> m_peers;
    QList<double> m_ratios;
};

} // namespace pavilo::bench
