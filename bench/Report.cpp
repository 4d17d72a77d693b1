/*
 * Prints one row for each result and keeps the figures in a JSON file. The constructor loads what
 * the file already holds, and each result is then merged in by name and saved at once, so an
 * aborted run keeps what it had finished.
 */
#include "bench/Report.h"

#include "bench/Wait.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace pavilo::bench {

namespace {

void printRow(const QString& name, const QString& value, const QString& limit, const QString& verdict,
              const QString& load, const QString& detail)
{
    std::printf("%-22s %8s %6s  %-7s %5s  %s\n", qPrintable(name), qPrintable(value), qPrintable(limit),
                qPrintable(verdict), qPrintable(load), qPrintable(detail));
    // Output to a pipe is buffered in blocks, and rows would otherwise show up late.
    std::fflush(stdout);
}

QString loadAverage()
{
    double load = 0;
    // One value is asked for, the average over the last minute.
    getloadavg(&load, 1);
    return QString::number(load, 'f', 1);
}

} // namespace

Report::Report(const QString& path)
    : m_path(path)
{
    // A missing or malformed file leaves the figures empty.
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        m_figures = QJsonDocument::fromJson(file.readAll()).object();
    printRow(u"name"_s, u"value"_s, u"limit"_s, {}, u"load"_s, u"from"_s);
}

void Report::add(const Limit& limit, const Figure& figure)
{
    // Rounding comes before the comparison, so the verdict fits the printed value: with a limit of
    // 1, 1.0004 holds and 1.0006 is missed as 1.001.
    const double value = std::round(figure.value * 1000) / 1000;
    printRow(limit.name, QString::number(value), QString::number(limit.most),
             value <= limit.most ? u"holds"_s : u"MISSED"_s, loadAverage(), figure.detail);
    m_figures.insert(limit.name, QJsonObject{{u"value"_s, value}, {u"limit"_s, limit.most}});
    save();
}

void Report::addFailure(const Limit& limit, const QString& reason)
{
    printRow(limit.name, u"-"_s, QString::number(limit.most), u"FAILED"_s, loadAverage(), reason);
    m_figures.remove(limit.name);
    save();
}

void Report::save() const
{
    // The old file is replaced only by commit(), so a failed write leaves it whole.
    QSaveFile file(m_path);
    require(file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(m_figures).toJson()) >= 0 && file.commit(),
            u"cannot write "_s + m_path);
}

} // namespace pavilo::bench
