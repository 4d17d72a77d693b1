#pragma once

#include <QColor>
#include <QDate>
#include <QObject>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace pavilo {

/// One sponsor of a broadcast's ranking, ready for `SponRankingListRenderer`.
struct SponsorRow {
    Q_GADGET
    Q_PROPERTY(QString userNick MEMBER userNick CONSTANT)
    Q_PROPERTY(QString score MEMBER score CONSTANT)
    Q_PROPERTY(QUrl rankMark MEMBER rankMark CONSTANT)
    Q_PROPERTY(QUrl levelBadge MEMBER levelBadge CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(int padding MEMBER padding CONSTANT)

public:
    static SponsorRow from(const QVariant& entry);

    QString userNick;
    QString score;
    QUrl rankMark;
    QUrl levelBadge;
    QColor color;
    int padding = 0;
};

/// A `SponsorRow` for each entry of a ranking, as a model for QML.
QVariantList sponsorRows(const QVariant& ranking);
QString sponRankingTitle(QDate date);

/// A ranking travels in a chat line as JSON, escaped as by ECMAScript's `escape`.
QString packSponRanking(const QVariant& ranking);
std::optional<QVariant> unpackSponRanking(const QString& text);

} // namespace pavilo
