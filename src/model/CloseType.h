#pragma once

#include <QMetaType>

namespace pavilo {

/// Why a room ends. The players and the chat report it; the room alone decides what follows.
enum class CloseType {
    None,
    UserOut, ///< The user's own slot left the room's user list.
    AdminClose,
    CasterClose,
    KickoutClose,
    BugKickoutClose,
    HeartKickoutClose,
    UserFlick,
    UserUpdate,
    StreamNotFoundClose,
    PublishFailedClose, ///< The media server could not be reached, or refused the caster.
};

} // namespace pavilo

Q_DECLARE_METATYPE(pavilo::CloseType)
