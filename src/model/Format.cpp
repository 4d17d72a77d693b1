/*
 * Reads server dates and groups digits for display.
 */
#include "model/Format.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace pavilo {

qint64 getTime(const QString& serverDate)
{
    // The pattern fixes the order and the separators but not the number of digits, so "2026-1-5
    // 7:05:00" passes too.
    static const QRegularExpression form(uR"(^(\d+)-(\d+)-(\d+) (\d+):(\d+):(\d+)$)"_s);
    const QRegularExpressionMatch match = form.match(serverDate);
    // Without a match each piece is 0, which makes the date invalid, so the check below covers
    // that case as well.
    const auto piece = [&match](int n) { return match.captured(n).toInt(); };
    const QDate date(piece(1), piece(2), piece(3));
    const QTime time(piece(4), piece(5), piece(6));
    if (!date.isValid() || date.year() > 9999 || !time.isValid())
        return 0;
    return QDateTime(date, time).toMSecsSinceEpoch();
}

QString makeCurrency(const QString& digits)
{
    QString result;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // Counts from the right: "1234567" gets commas where 6 and 3 digits remain, giving
        // "1,234,567". The test for `i` keeps "123" from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result += u',';
        result += digits[i];
    }
    return result;
}

} // namespace pavilo
