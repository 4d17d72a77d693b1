#pragma once

#include "devserver/ChatRoom.h"
#include "devserver/RtmpServer.h"

#include <map>

namespace pavilo::devserver {

/// The chat server: it admits a login id with its session key, and keeps a room for each channel.
class ChatServer : public RtmpServer {
public:
    ChatServer(State& state, const Rewrite& rewrite);

    /// Made on first use, for which the channel must exist; it then lasts as long as the server.
    ChatRoom& room(const QString& channelCode);

private:
    bool admit(Peer& peer, const QVariantList& arguments) override;
    std::optional<QVariant> handle(Peer& peer, const QString& name, const QVariantList& arguments) override;
    void handleSharedObject(Peer& peer, const rtmp::SharedObjectMessage& message) override;
    void left(Peer& peer) override;

    void countUsers(const QString& channelCode);

    State& m_state;
    std::map<QString, ChatRoom> m_rooms;
};

} // namespace pavilo::devserver
