#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace pavilo {

/// The running event's standings, which earn broadcasters and fans their marks and stickers.
struct EventRanking {
    static EventRanking from(const QVariant& data);

    /// A place in a ranking, or an award (which also has a `kind`).
    struct Entry {
        static Entry from(const QVariant& entry);

        QString userId;
        QString userIdx;
        int rank = 0;
        bool ranked = false; ///< `rank` came, as a number.
        QString kind;
        QString rankname;
    };

    /// Heart amounts that show somebody's own sticker for a while.
    struct Hearts {
        static Hearts from(const QVariant& entry);

        QString userId;
        QString userIdx;
        QList<qint64> heartArray;
        qint64 startDateTime = 0; ///< Milliseconds since the epoch.
        qint64 endDateTime = 0;
    };

    bool held = false; ///< The server has sent a record, though perhaps an empty one.
    QList<Entry> topRank;
    QList<Entry> bjRank;
    QList<Entry> fanRank;
    QList<Entry> awardBj;
    QList<Entry> awardFan;
    QList<Hearts> signatureHeartFan;
    QList<Hearts> specialHeartBj;
};

} // namespace pavilo
