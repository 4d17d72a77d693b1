/*
 * Maps many keys to one shared session. A key starts in the session's issued list, moves to used
 * when a client sends it back, and leaves the map once newer keys push it out.
 */
#include "devserver/Sessions.h"

#include <QUuid>

namespace pavilo::devserver {

std::shared_ptr<Session> Sessions::resume(const QString& key)
{
    auto session = m_byKey.value(key);
    if (!session)
        return std::make_shared<Session>();
    // One of the two lists holds the key, so clearing both and appending makes it the most
    // recently used.
    session->issued.removeOne(key);
    session->used.removeOne(key);
    append(session->used, key, UsedKeys);
    return session;
}

QString Sessions::issueKey(const std::shared_ptr<Session>& session)
{
    QString key = QUuid::createUuid().toString(QUuid::Id128);
    m_byKey.insert(key, session);
    append(session->issued, key, IssuedKeys);
    return key;
}

QString Sessions::logIn(const QString& userId)
{
    return issueKey(std::make_shared<Session>(Session{.userId = userId}));
}

bool Sessions::belongsTo(const QString& key, const QString& userId) const
{
    const auto session = m_byKey.value(key);
    return session && !userId.isEmpty() && session->userId == userId;
}

void Sessions::append(QStringList& keys, const QString& key, int limit)
{
    keys.append(key);
    // The 33rd used key pushes out the one that has rested longest.
    if (keys.size() > limit)
        m_byKey.remove(keys.takeFirst());
}

} // namespace pavilo::devserver
