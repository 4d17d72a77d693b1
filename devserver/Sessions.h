#pragma once

#include <QHash>
#include <QStringList>

#include <memory>

namespace pavilo::devserver {

/// One client's run. Logging in or out keeps it, because an answer sent before may be the last to arrive.
struct Session {
    QString userId;     ///< Empty for a guest.
    QStringList issued; ///< Keys not yet sent back, oldest first.
    QStringList used;   ///< Keys sent back, least recently used first.
};

/// Rolling session keys. Every answer brings a new key, yet a client has several requests out at once and does not
/// store every answer. So a key ends only when UsedKeys others were used after it, or IssuedKeys were left unused.
class Sessions {
public:
    static constexpr int UsedKeys = 32;
    static constexpr int IssuedKeys = 256;

    /// The session of \a key, or a new guest session when the key is unknown or has ended.
    std::shared_ptr<Session> resume(const QString& key);
    QString issueKey(const std::shared_ptr<Session>& session);
    /// The key of a new session in which \a userId is logged in.
    QString logIn(const QString& userId);
    bool belongsTo(const QString& key, const QString& userId) const;

private:
    void append(QStringList& keys, const QString& key, int limit);

    QHash<QString, std::shared_ptr<Session>> m_byKey;
};

} // namespace pavilo::devserver
