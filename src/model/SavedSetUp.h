#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace pavilo {

/// When an event runs, and how often a caster's room fetches and repeats its ranking.
struct EventWindow {
    static EventWindow from(const QVariant& entry);

    QString idx;
    qint64 startDate = 0; ///< Milliseconds since the epoch.
    qint64 endDate = 0;
    int refreshTerm = 0; ///< In ticks of the room.
    int rollingTerm = 0;
};

/// The caster's last broadcast settings, and the server's settings for a broadcast.
/// What the answer left out is a null QString or an empty optional.
struct SavedSetUp {
    static SavedSetUp from(const QVariant& data);

    QString typeSave;
    QString typeCast;
    QString category;
    QString title;
    QString adultYN;
    std::optional<int> onAirCoin;
    std::optional<int> fanLevel;
    std::optional<int> watchLimit;
    std::optional<int> watchCommonLimit;
    int chatKeepLimit = 0;
    QString chatServerURL;
    QString chatServerName;
    std::optional<EventWindow> eventInfo;   ///< The first of the events.
    std::optional<QVariantMap> videoConfig; ///< The camera presets by name.
};

} // namespace pavilo
