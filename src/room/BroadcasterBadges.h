#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace pavilo {

struct EventRanking;

/// The strip of ranking and award badges that the room's broadcaster holds.
class BroadcasterBadges : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(QUrl rankerBjList READ rankerBjList NOTIFY changed)
    Q_PROPERTY(QList<QUrl> badges READ badges NOTIFY changed)
    Q_PROPERTY(bool bj_ranker_on READ bj_ranker_on NOTIFY changed)
    Q_PROPERTY(bool bj_ranker_open_on MEMBER m_open NOTIFY openChanged)

public:
    void initBjRanker(const EventRanking& ranking, const QString& casterIdx);

    /// The picture of the broadcaster's rank, if any.
    QUrl rankerBjList() const { return m_rankStrip; }
    /// One for each slot taken; empty for a rank or an award that has no picture.
    QList<QUrl> badges() const { return m_badges; }
    bool bj_ranker_on() const { return !m_badges.isEmpty(); }

signals:
    void changed();
    void openChanged();

private:
    QUrl m_rankStrip;
    QList<QUrl> m_badges;
    bool m_open = false;
};

} // namespace pavilo
