#pragma once

#include "chat/ChattingUserPopup.h"

namespace pavilo {

class ChattingComponent;
class RoomLayout;
struct Answer;

/// Does what the per-user menu and the broadcaster's checks ask for: it sends the request and, once that is accepted,
/// rewrites the user's slot, which tells everybody in the room. Each request keeps its own target.
class RoomModeration : public QObject {
    Q_OBJECT

public:
    RoomModeration(Services& services, ChattingComponent& chat, const RoomLayout& layout);

    ChattingUserPopup& userPopup() { return m_userPopup; }

private:
    void userPopupOpen(ChatUser user, QPointF at);
    void setPolice(const ChatUser& user);
    // These two reverse what the record says.
    void setManager(const ChatUser& user);
    void setMute(const ChatUser& user);
    void setKickout(const ChatUser& user, KickType type, const QString& message);

    QString mediaCode() const;
    /// Tells the user when it is not.
    bool isAccepted(const Answer& answer);

    Services& m_services;
    ChattingComponent& m_chat;
    ChattingUserPopup m_userPopup;
};

} // namespace pavilo
