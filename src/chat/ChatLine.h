#pragma once

#include "chat/ChatUser.h"

namespace pavilo {

/// One line of the chat, as a peer sent it or as this client shows it to its own user.
struct ChatLine {
    enum class Kind { Other, Message, Pay, Info, Notice };

    /// Decodes the text of a message that came as Base64.
    static ChatLine from(const QVariant& line);
    /// An info line that is shown here only. `value` is the flag of "freeze" and "adminFreeze".
    static ChatLine local(const QString& msgcode, bool value = false);

    Kind kind = Kind::Other;
    ChatUser user; ///< The sender, or the user whom an announcement is about.
    QString msg;
    QString msgcode;
    bool value = false;
    bool forCasterOnly = false; ///< An administrator's word to the broadcaster.
    qint64 lastChatId = 0;      ///< 0 when the server's number is not a whole number from 1.

    // A heart line.
    qint64 pay = 0;
    int sponType = 0;
    QString sphYN;
    QString dealIdx;
};

} // namespace pavilo

Q_DECLARE_METATYPE(pavilo::ChatLine)
