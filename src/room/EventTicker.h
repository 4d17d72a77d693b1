#pragma once

#include "room/ScrollingList.h"

#include <QVariant>

namespace pavilo {

struct Answer;
struct Services;

/// The running event's ranking. The caster's room polls it and passes it round through the chat; every room shows
/// what comes through the chat in its ticker.
class EventTicker : public QObject {
    Q_OBJECT

public:
    explicit EventTicker(Services& services);

    /// The caster's work on that tick of the room.
    void poll(int tick);
    /// A record that arrives while a text is running is not shown.
    void viewEventRanking(const QVariant& record);

    ScrollingList& rankingScrolling() { return m_rankingScrolling; }

signals:
    /// \a record is to be written into the chat slot \a key.
    void recordReady(const QString& key, const QVariant& record);

private:
    bool isEventOpen() const;
    void getRealTimeRankingHandler(const Answer& answer);
    void setStep(const QString& step);

    Services& m_services;
    ScrollingList m_rankingScrolling;
    QVariantMap m_rollingRecord;
    QString m_step;
};

} // namespace pavilo
