#pragma once

#include "devserver/Records.h"
#include "devserver/RtmpServer.h"

namespace pavilo::devserver {

/// An application server: it holds logins, lists the channels and registers broadcasts.
class AppServer : public RtmpServer {
public:
    /// \a loggedIn is told of a login before it counts, so that an earlier one can be ended on any server.
    AppServer(Records records, const Rewrite& rewrite, std::function<void(const QString& userId)> loggedIn);

    bool isLoggedIn(const QString& userId) const;
    /// Tells the user's client that the account has logged in elsewhere.
    void endLogin(const QString& userId);

private:
    bool admit(Peer&, const QVariantList&) override { return true; }
    std::optional<QVariant> handle(Peer& peer, const QString& name, const QVariantList& arguments) override;
    void left(Peer& peer) override;

    std::optional<QVariant> setLogin(Peer& peer, const QString& userId, const QString& key);
    std::optional<QVariant> createChannel(Peer& peer, const QVariantMap& record);
    QVariant channelList() const;
    QVariant channelOf(const QString& casterIdx) const;

    Records m_records;
    std::function<void(const QString&)> m_loggedIn;
};

} // namespace pavilo::devserver
