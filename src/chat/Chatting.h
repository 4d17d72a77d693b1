#pragma once

#include "chat/ChatFeed.h"
#include "chat/ChatRoster.h"
#include "model/ChannelInfo.h"
#include "model/WatchData.h"

#include <memory>

namespace pavilo {

class FloodGuard;

/// One visit to a broadcast's chat room. It connects when it is made, and nothing reconnects it.
class Chatting : public QObject {
    Q_OBJECT

public:
    Chatting(Services& services, const ChannelInfo& channel, ViewerListModel& viewers);

    /// Ends the visit, also from one of its own signals. It lingers in silence until the server has taken the
    /// farewell, because hanging up on a busy room can lose what was sent last.
    static void leave(std::unique_ptr<Chatting> visit);

    const ChannelInfo& channel() const { return m_channel; }
    bool isCaster() const { return m_isCaster; }
    ChatFeed& feed() { return m_feed; }
    ChatRoster& roster() { return m_roster; }

    /// Sends a typed line, or returns the local line that says why not.
    std::optional<ChatLine> addMessage(const QString& text, FloodGuard& flood);
    void infoMessage(const QString& msgcode);
    /// Announces somebody who has entered.
    void infoCasterMessage(const QString& msgcode, const ChatUser& user);
    void sendHeartLine(const WatchData::Deal& deal);
    void sendSponRanking();

signals:
    /// The room's objects are open, so what is sent from now on is seen there.
    void opened();
    /// Nothing sent from now on reaches the room: the connection has ended, or the server has stopped answering. Not
    /// reported after `leave`.
    void ended();
    /// The chat never stood, or the server has taken the user off its list.
    void userOut();

private:
    const WatchData* watch() const;
    void statusHandler(const QString& code);
    void registerUser();
    void send(const QVariantMap& line);
    void release();

    Services& m_services;
    const ChannelInfo m_channel;
    const QString m_ownId;
    const bool m_isCaster;
    rtmp::Connection m_connection;
    ChatRoster m_roster;
    ChatFeed m_feed;
    bool m_opened = false;
};

} // namespace pavilo
