#pragma once

#include "chat/ChatUser.h"

#include <QColor>
#include <QList>
#include <QUrl>

namespace pavilo {

struct EventRanking;

/// What a user is in the room, lowest first. A fan's level is the record's `permission`.
enum class Standing { Fan, Manager, Caster };

/// \a casterId is the room's own, from its channel: a record may name anybody as the broadcaster.
Standing standingOf(const ChatUser& user, const QString& casterId);
/// The service's own staff, who speak in any room.
bool isAdmin(const ChatUser& user);

/// How a user's standing is drawn, in the chat and in the viewer list.
struct UserLook {
    static UserLook of(const ChatUser& user, const QString& casterId, const EventRanking& ranking,
                       const QString& partnerCode);

    QString userId; ///< As shown, which is not always the login id.
    QString userNick;
    QColor userColor = Qt::white;
    QColor chatColor = Qt::white;
    QUrl levelBadge;
    QUrl levelTag;
    QList<QUrl> marks; ///< The broadcaster's event rank, or a viewer's awards.
};

} // namespace pavilo
