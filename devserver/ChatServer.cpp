#include "devserver/ChatServer.h"

#include "devserver/State.h"
#include "rtmp/SharedObjectMessage.h"

#include <algorithm>

namespace pavilo::devserver {

ChatServer::ChatServer(State& state, const Rewrite& rewrite)
    : RtmpServer(rewrite)
    , m_state(state)
{
}

ChatRoom& ChatServer::room(const QString& channelCode)
{
    if (!m_rooms.contains(channelCode))
        m_rooms.try_emplace(channelCode, m_state, m_state.channel(channelCode), m_rewrite);
    return m_rooms.at(channelCode);
}

bool ChatServer::admit(Peer& peer, const QVariantList& arguments)
{
    const QString userId = arguments.value(0).toString();
    if (!m_state.sessions.belongsTo(arguments.value(1).toString(), userId))
        return false;
    peer.userId = userId;
    return true;
}

std::optional<QVariant> ChatServer::handle(Peer& peer, const QString& name, const QVariantList& arguments)
{
    const QString code = arguments.value(0).toString();
    if (!m_rooms.contains(code) && !m_state.findChannel(code))
        return std::nullopt;
    ChatRoom& room = this->room(code);
    const QVariant second = arguments.value(1);
    // One who is put out is let into the room no more, and heard only saying farewell.
    if (room.isOut(peer) && name != u"addMessage")
        return std::nullopt;

    if (name == u"initSharedObject" && second == room.chat.name())
        return QVariant(room.chat.name());
    if (name == u"addClient" && second == room.list.name()) {
        if (!room.enter(peer.userId, arguments.value(2)))
            return std::nullopt;
        peer.channelCode = code;
        countUsers(code);
    } else if (name == u"addMessage") {
        // Lines come from those whom the room lists, and from one who was put out, saying farewell.
        const bool listed =
            peer.channelCode == code && room.chat.subscribers().contains(&peer) && room.isListed(peer.userId);
        if (!(listed || room.isDismissed(peer)) || !room.addLineFrom(peer.userId, second.toMap()))
            return std::nullopt;
    } else if (name == u"getMessage") {
        room.resend(peer, second.toInt());
    } else {
        return std::nullopt;
    }
    return QVariant(true);
}

void ChatServer::handleSharedObject(Peer& peer, const rtmp::SharedObjectMessage& message)
{
    const auto found = m_rooms.find(message.name.section(u'_', 0, 0));
    if (found == m_rooms.end())
        return;
    ChatRoom& room = found->second;
    using Type = rtmp::SharedObjectEvent::Type;
    // The guards refuse every write of one who is put out but the deletion of their own slot.
    const bool putOut = room.isOut(peer);
    bool wroteOwnSlot = false;
    for (SharedSlots* object : {&room.chat, &room.list}) {
        if (object->name() != message.name)
            continue;
        for (const rtmp::SharedObjectEvent& request : message.events) {
            wroteOwnSlot |= object == &room.list && request.name == peer.userId
                            && (request.type == Type::RequestChange || request.type == Type::RequestRemove);
            if (request.type != Type::Use || !putOut)
                object->handle(peer, request);
        }
    }
    // The deletion of the slot is the farewell, the connection's last word in the room, and it is told nothing more.
    if (putOut && wroteOwnSlot && !room.list.data().contains(peer.userId))
        hangUp(peer);
}

void ChatServer::left(Peer& peer)
{
    for (auto& [code, room] : m_rooms) {
        room.chat.unsubscribe(peer);
        room.list.unsubscribe(peer);
    }
    if (peer.channelCode.isEmpty())
        return;

    // The user may be back already, on a new connection that now owns the slot.
    const bool back = std::ranges::any_of(peers(), [&peer](const Peer* other) {
        return other->userId == peer.userId && other->channelCode == peer.channelCode;
    });
    ChatRoom& visited = room(peer.channelCode);
    if (!back && visited.list.data().contains(peer.userId))
        visited.leave(peer.userId);
    countUsers(peer.channelCode);
}

void ChatServer::countUsers(const QString& channelCode)
{
    // A seeded channel keeps its made-up audience.
    if (Channel* channel = m_state.findChannel(channelCode); channel && channel->fromClient)
        channel->users = int(room(channelCode).list.data().size());
}

} // namespace pavilo::devserver
