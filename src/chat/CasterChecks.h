#pragma once

#include "chat/ChatLine.h"

#include <QObject>

namespace pavilo {

class Chatting;
struct Services;

/// The chat server vouches for who sent a line or a record, not for what it claims, so the broadcaster's client
/// watches over the room: who enters, who claims to have sent hearts, and who claims to be a manager. It must not
/// outlast the visit.
class CasterChecks : public QObject {
    Q_OBJECT

public:
    CasterChecks(Services& services, Chatting& visit);

signals:
    void heartLineVerified(const pavilo::ChatLine& line);
    void kickoutRequested(const pavilo::ChatUser& user, pavilo::KickType type, const QString& message);

private:
    void checkChatUser(const ChatUser& user);
    void announce(const ChatUser& user);
    void checkValidDeal(const ChatLine& line);
    void checkValidManager(const ChatUser& user);

    Services& m_services;
    Chatting& m_visit;
};

} // namespace pavilo
