#pragma once

#include "model/SourceManager.h"
#include "platform/Timer.h"

#include <QStringListModel>
#include <QtQml/qqmlregistration.h>

namespace pavilo {

struct Services;

/// Shows the latest heart sent in the room over the video: its sticker, or the special heart's movie.
class HeartLayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(QString sticker READ sticker NOTIFY changed)
    Q_PROPERTY(bool moviePlaying READ moviePlaying NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* cache READ cache CONSTANT)
    Q_PROPERTY(QUrl movie READ movie CONSTANT)
    Q_PROPERTY(QSize movieFrameSize READ movieFrameSize CONSTANT)
    Q_PROPERTY(int movieFrameCount READ movieFrameCount CONSTANT)
    Q_PROPERTY(int movieFrameMs READ movieFrameMs CONSTANT)

public:
    explicit HeartLayer(Services& services);

    void setHeartAction(qint64 amount, const QString& senderId, bool special, int sponType);
    void removeHeartAction();

    /// The address of the sticker that shows; empty when none does.
    QString sticker() const { return m_sticker; }
    bool moviePlaying() const { return m_movieEnd.isActive(); }
    /// Every sticker shown in this room. The view keeps them loaded, so none is fetched twice.
    QAbstractItemModel* cache() { return &m_cache; }

    static QUrl movie() { return SourceManager::SpecialHeart(); }
    static QSize movieFrameSize() { return SourceManager::specialHeartFrameSize; }
    static int movieFrameCount() { return SourceManager::specialHeartFrameCount; }
    static int movieFrameMs() { return SourceManager::specialHeartFrameMs; }

signals:
    void changed();

private:
    QUrl addressFor(qint64 amount, const QString& senderId, bool special) const;
    void remember(const QString& sticker);

    Services& m_services;
    QString m_sticker;
    QStringListModel m_cache;
    Timer m_hide;
    Timer m_movieEnd;
};

} // namespace pavilo
