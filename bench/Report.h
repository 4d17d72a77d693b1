#pragma once

#include "bench/Figure.h"

#include <QJsonObject>

namespace pavilo::bench {

struct Limit {
    QString name;
    double most = 0;
};

/// The table on the terminal and the JSON file. Figures that are not measured again stay in the file.
class Report {
public:
    explicit Report(const QString& path);

    void add(const Limit& limit, const Figure& figure);
    /// Takes the figure out of the file, where an old value would pass for a new one.
    void addFailure(const Limit& limit, const QString& reason);

private:
    void save() const;

    QString m_path;
    QJsonObject m_figures;
};

} // namespace pavilo::bench
