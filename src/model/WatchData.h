#pragma once

#include <QString>
#include <QVariant>

namespace pavilo {

/// The `data` of an accepted "dealLive" answer. A text that the server left out is a null QString.
struct WatchData {
    static WatchData from(const QVariant& data);

    struct Media {
        QString code;
        QString server;
        QString serverChat;
        QString storage;
        QString codeCodec;
        QString pcodeCodec;
        QString userId;
        QString userIdx;
        QString screenType;
        QString deviceType;
        QString encodeH264;
    } media;

    struct Fan {
        int fanLevel = 0;
        bool toUserManagerYN = false;
    } fan;

    struct Deal {
        qint64 coin = 0;
        QString userIdx;
        QString idx;
        int sponType = 0;
    } deal;
};

/// The `return` of a "dealLive" answer: why it was refused, and what it would take.
struct WatchReturn {
    static WatchReturn from(const QVariant& returned);

    QString code;
    QString coin;
    QString onAirCoin;
};

} // namespace pavilo
