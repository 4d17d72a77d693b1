/*
 * Prepares a sponsor ranking for display and converts it to and from the escaped JSON that a chat
 * line carries. Packing goes from variant to JSON to escapes, and unpacking runs the same steps
 * backwards, giving nothing if the result is not JSON.
 */
#include "chat/SponRanking.h"

#include "chat/OneLine.h"
#include "model/SourceManager.h"
#include "model/Value.h"

#include <QJsonDocument>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace pavilo {

SponsorRow SponsorRow::from(const QVariant& entry)
{
    const double rank = value::number(value::at(entry, "rank"));
    // Only a whole rank gets a mark: 2 equals its integer, but 2.5 does not and leaves the URL
    // empty. It still counts as top, being below 4.
    const int place = value::toInt(rank);
    const bool top = rank < 4;
    return {.userNick = oneLine(value::text(value::at(entry, "userNick")), NameLimit),
            .score = oneLine(value::text(value::at(entry, "score")), NameLimit),
            .rankMark = rank == place ? SourceManager::image(u"SponRankIcon"_s, place) : QUrl(),
            .levelBadge = SourceManager::image(u"FanLevel"_s, value::toInt(value::at(entry, "fanLevel"))),
            .color = QRgb(top ? 0xFF4E00 : 0xFFFFFF),
            .padding = top ? 5 : 4};
}

QVariantList sponsorRows(const QVariant& ranking)
{
    QVariantList rows;
    for (const QVariant& entry : value::list(ranking)) {
        if (value::isPresent(entry))
            rows.append(QVariant::fromValue(SponsorRow::from(entry)));
    }
    return rows;
}

QString sponRankingTitle(QDate date)
{
    return date.toString(u"yyyy.M.d") + u" 후원 랭킹"_s;
}

QString packSponRanking(const QVariant& ranking)
{
    QString packed;
    // Works on UTF-16 units: a space becomes %20, é becomes %E9 and 한 becomes %uD55C. A character
    // outside the basic plane becomes two %u escapes, one for each surrogate.
    for (const QChar unit : QString::fromUtf8(QJsonDocument::fromVariant(ranking).toJson(QJsonDocument::Compact))) {
        const char16_t code = unit.unicode();
        if (code < 0x80 && (unit.isLetterOrNumber() || u"@*_+-./"_s.contains(unit)))
            packed += unit;
        else
            packed += QString::asprintf(code < 0x100 ? "%%%02X" : "%%u%04X", unsigned(code));
    }
    return packed;
}

std::optional<QVariant> unpackSponRanking(const QString& text)
{
    // The (?| group numbers both alternatives as 1, so the loop reads one capture for either form.
    // A "%" without valid hex digits after it does not match and is copied as it stands.
    static const QRegularExpression escaped(u"%(?|u([0-9A-Fa-f]{4})|([0-9A-Fa-f]{2}))"_s);
    QString json;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : escaped.globalMatch(text)) {
        json += QStringView(text).sliced(copied, match.capturedStart() - copied);
        json += QChar(match.capturedView(1).toUShort(nullptr, 16));
        copied = match.capturedEnd();
    }
    // Copies what follows the last escape, or the whole text if there was none.
    json += QStringView(text).sliced(copied);

    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    return document.isNull() ? std::nullopt : std::optional(document.toVariant());
}

} // namespace pavilo
