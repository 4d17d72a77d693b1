#pragma once

#include "chat/ChatUser.h"
#include "services/Fields.h"

namespace pavilo {

struct Services;

/// What the server records for a kick-out by hand.
inline const QString BanMessage = QStringLiteral("방송에서 강퇴 당하셨습니다.");

// The fields of a "block" request against a user of the open room.
Fields kickFields(const Services& services, const QString& userIdx, KickType type, const QString& message);
Fields muteFields(const Services& services, const QString& userIdx);

} // namespace pavilo
