#pragma once

#include <QString>

#include <array>

namespace pavilo::devserver {

/// Where the servers listen, as their answers name one another.
struct Addresses {
    QString environment; ///< Ends in "/".
    QString api;         ///< Also serves the pictures and the web pages.
    std::array<QString, 2> app;
    QString chat;
    QString media = QStringLiteral("rtmp://127.0.0.1:1/live"); ///< Refuses connections until nginx is started.
};

} // namespace pavilo::devserver
