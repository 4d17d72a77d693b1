#pragma once

#include <QString>

namespace pavilo {

struct ChatLine;

/// Whether the sender that the server names may say this line. A line speaks only for its sender, whose login and
/// standing the server sets: announcements of others come from the room's own caster, a manager's from a manager,
/// free text from the caster or the service's staff; the lines that a client says to itself never come at all.
/// \a casterId is the room's own, from its channel.
bool senderMaySay(const ChatLine& line, const QString& casterId);

} // namespace pavilo
