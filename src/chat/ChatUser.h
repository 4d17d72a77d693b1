#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace pavilo {

/// Somebody in the room: a slot of the list object, or the sender of a chat line. Written by peers, so any member
/// may be missing; a missing text is a null QString. Who the broadcaster is comes from the room's channel, never from
/// a record, so its `caster` member is not read.
struct ChatUser {
    static ChatUser from(const QVariant& record);

    QString id;
    QString idx;
    QString nickName;
    QString action;                ///< What the last writer of the slot did.
    std::optional<int> permission; ///< The fan level, if it is a whole number.
    bool manager = false;
    std::optional<bool> mute; ///< Chat lines and the broadcaster's record have none.
    bool female = false;
    bool onPc = false;
};

inline constexpr int VipLevel = 5; ///< The highest fan level.

/// Why a user is put out of the room: by hand, for entering a fan room without the level, or for forging hearts.
enum class KickType { Ban, BugBan, HeartBan };

} // namespace pavilo

Q_DECLARE_METATYPE(pavilo::ChatUser)
