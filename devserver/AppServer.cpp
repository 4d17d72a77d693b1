/*
 * Answers the calls of connected clients from the shared state. handle() picks the method by name,
 * and a login puts the user's id on the peer, where isLoggedIn(), endLogin() and createChannel()
 * look for it. A registered broadcast ties its channel to the peer, and left() removes it with the
 * connection.
 */
#include "devserver/AppServer.h"

#include "devserver/State.h"

#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pavilo::devserver {

AppServer::AppServer(Records records, const Rewrite& rewrite, std::function<void(const QString&)> loggedIn)
    : RtmpServer(rewrite)
    , m_records(records)
    , m_loggedIn(std::move(loggedIn))
{
}

bool AppServer::isLoggedIn(const QString& userId) const
{
    return std::ranges::count(peers(), userId, &Peer::userId) > 0;
}

void AppServer::endLogin(const QString& userId)
{
    for (Peer* peer : peers()) {
        if (peer->userId != userId)
            continue;
        // Cleared first, so the user no longer counts as logged in here while the connection is
        // still open.
        peer->userId.clear();
        sendStatus(*peer, u"NetConnection.OverLapLogin.Closed"_s);
        // Hanging up waits for the next turn of the event loop, after this walk over the peers.
        // With the peer as context, the call is dropped if the peer is gone by then.
        QTimer::singleShot(0, peer, [this, peer] { hangUp(*peer); });
    }
}

std::optional<QVariant> AppServer::handle(Peer& peer, const QString& name, const QVariantList& arguments)
{
    const QVariant first = arguments.value(0);
    if (name == u"setLogin")
        return setLogin(peer, first.toString(), arguments.value(1).toString());
    // A logout that names another user falls through to the refusal at the end.
    if (name == u"setLogout" && peer.userId == first.toString()) {
        peer.userId.clear();
        return QVariant(true);
    }
    if (name == u"createChannel")
        return createChannel(peer, first.toMap());
    if (name == u"getChannelList")
        return channelList();
    if (name == u"getCasterIdxChannel")
        return channelOf(first.toString());
    return std::nullopt;
}

void AppServer::left(Peer& peer)
{
    // Nobody else would end the broadcast of a client that crashed.
    m_records.state.channels.erase(peer.channelCode);
}

std::optional<QVariant> AppServer::setLogin(Peer& peer, const QString& userId, const QString& key)
{
    if (!m_records.state.sessions.belongsTo(key, userId))
        return std::nullopt;
    // The callback may end the user's logins on this server too. With its own id cleared, a client
    // that logs in twice on one connection is not cut off by itself.
    peer.userId.clear();
    m_loggedIn(userId);
    peer.userId = userId;
    return QVariant(true);
}

std::optional<QVariant> AppServer::createChannel(Peer& peer, const QVariantMap& record)
{
    Channel* channel = m_records.state.findChannel(record.value(u"idx"_s).toString());
    // Only the channel's caster, logged in on this connection, may register it. Until then
    // channelList() leaves it out.
    if (!channel || channel->casterId != peer.userId)
        return std::nullopt;
    channel->registered = true;
    channel->partnerCode = record.value(u"partnerCode"_s).toString();
    peer.channelCode = channel->code;
    return QVariant(true);
}

QVariant AppServer::channelList() const
{
    QVariantList list;
    for (const auto& [code, channel] : m_records.state.channels) {
        if (channel.registered)
            list.append(m_records.channel(channel));
    }
    return list;
}

QVariant AppServer::channelOf(const QString& casterIdx) const
{
    const Account* caster = m_records.state.findAccountByIdx(casterIdx);
    const Channel* channel = caster ? m_records.state.findChannelOf(caster->id) : nullptr;
    // A caster who is not on air is answered with an explicit null, unlike the empty optional of a
    // call that is not handled.
    return channel && channel->registered ? QVariant(m_records.channel(*channel)) : QVariant::fromValue(nullptr);
}

} // namespace pavilo::devserver
