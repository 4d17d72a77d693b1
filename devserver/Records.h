#pragma once

#include <QVariant>

namespace pavilo::devserver {

struct Account;
struct Addresses;
struct Channel;
struct State;

/// Writes the state in the shapes that travel.
struct Records {
    State& state;
    const Addresses& addresses;

    QVariantMap user(const Account& account) const;
    QVariantList bookmarks(const Account& account) const;
    /// As the application servers list it.
    QVariantMap channel(const Channel& channel) const;
    /// As the API lists it. A guest has no application server to merge it with, so it holds the channel record too.
    QVariantMap listEntry(const Channel& channel) const;
    /// The data of an accepted watch, heart or recommend request.
    QVariantMap watch(const Channel& channel, const Account& viewer) const;
    /// The artwork that the channel's thumbnail and feed show.
    QString scene(const Channel& channel) const;
    QString profileUrl(const Account& account) const;
    /// The ten who gave most, from a map of user index to hearts.
    QVariantList topGivers(const Account& caster, const QMap<QString, qint64>& hearts) const;
};

QString yesNo(bool flag);
QString serverDate(const QDateTime& moment);
/// A list as an object keyed "0", "1" and so on, which is how some answers carry theirs.
QVariantMap keyed(const QVariantList& list);
QString storageName();
QString streamName(const Channel& channel);

} // namespace pavilo::devserver
