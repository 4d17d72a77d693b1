#pragma once

#include <QString>
#include <QVariant>

namespace pavilo {

/// What the environment server says about the service: where its servers are and how the client should behave.
struct Environment {
    static Environment from(const QVariant& data);

    QString version;
    QString linkUpdate;
    QString serverApi;
    QString serverApp;
    QString serverChat;
    QString stickerImageUrl;
    QString chatNotice;

    // "Y", "N", or whatever else the server sent.
    QString displayAdultYN;
    QString displayAuthAdultYN;
    QString displayChildAdultYN;
    QString displayGuestAdultYN;
};

/// The server's default sort keys.
struct SortType {
    int live = 0;
};

/// One picture of the live list's banner row.
struct Banner {
    static Banner from(const QVariant& entry);

    QString urlImg;
    QString urlWeb;
};

} // namespace pavilo
