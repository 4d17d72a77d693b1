#pragma once

#include "model/CloseType.h"

#include <QPointer>
#include <QString>

namespace pavilo {

/// What the pages, the players and the chat of one client hand to each other while it runs. Nothing here is stored.
struct GlobalVars {
    // Sent with every request.
    QString DEVICE_TYPE;
    QString DEVICE_VERSION;
    QString DEVICE_TOKEN;

    bool mainComp = false;    ///< Start-up is done.
    int select_view = 0;      ///< The tab last asked for, refused or not.
    bool check_adult = false; ///< The adult notice was accepted in this run.
    /// The entry whose watch or heart request is on its way, from the move to its application server to the
    /// answer, or null. Only that entry lifts it; meanwhile no other entry, broadcast or logout starts.
    QPointer<QObject> watch_request;

    // The room that is open, or was open last.
    QString ch_caster_idx;
    QString screen_type = QStringLiteral("L");
    int player_scalew = 16;
    int player_scaleh = 9;
    QString device_type = QStringLiteral("win"); ///< The broadcaster's device.
    QString encode_h264 = QStringLiteral("N");
    QString camera_type = QStringLiteral("front"); ///< The broadcaster's camera, as the chat announced it.
    CloseType player_event = CloseType::None;      ///< Why the room is about to end.
    bool adminBlind = false;
    bool efx_on = true;

    // The user's own broadcast.
    int select_cam = 0;
    QString select_resolution;
    int chatKeepLimit = 20;
};

} // namespace pavilo
