#pragma once

#include "platform/Timer.h"

#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace pavilo {

struct Services;

/// The room's once-a-second work while the stream runs, and the counters and the watermark that it keeps fresh.
class RoomTick : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(QString recom_num READ recom_num NOTIFY countersChanged)
    Q_PROPERTY(QString bookmark_num READ bookmark_num NOTIFY countersChanged)
    Q_PROPERTY(QString watermarkText READ watermarkText CONSTANT)
    Q_PROPERTY(QPointF watermark READ watermark NOTIFY watermarkMoved)

public:
    RoomTick(Services& services, bool isCaster);

    /// Starts counting from 1, unless the tick runs.
    void setProgressTimer();
    void stopProgressTimer() { m_progressTimer.stop(); }

    void reqMediaInfo();
    void requestFanRanking();
    /// For another broadcast.
    void resetCounters() { setCounters(0, 0); }

    QString recom_num() const;
    QString bookmark_num() const;
    /// The viewer's id, so that a recording can be traced; empty for a caster.
    QString watermarkText() const;
    /// Where on the video the watermark is, from 0 to 1 each way.
    QPointF watermark() const { return m_watermark; }

signals:
    void ticked(int count);
    void countersChanged();
    void watermarkMoved();

private:
    void progressTimerHandler();
    void securityWaterMark();
    void setCounters(int recommendations, int bookmarks);

    Services& m_services;
    const bool m_isCaster;
    Timer m_progressTimer;
    int m_count = 0;
    int m_recommendations = 0;
    int m_bookmarks = 0;
    QPointF m_watermark{0.5, 0.5};
};

} // namespace pavilo
