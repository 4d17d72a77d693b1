/*
 * Keeps accounts, channels and deals in memory and hands out pointers into them, so an edit
 * through one shows in the next lookup. Fans, managers and sponsors are keyed by idx while
 * accounts are keyed by login id, which is why the setters look the viewer up first.
 */
#include "devserver/State.h"

#include "devserver/Seed.h"

#include <algorithm>
#include <array>

namespace pavilo::devserver {

namespace {

// The index is the fan level and the value the hearts it starts at; fanLevel needs them in
// ascending order.
constexpr std::array<qint64, 6> FanThresholds{0, 1, 100, 500, 2000, 10000};

template <typename Record>
Record* findByKey(std::map<QString, Record>& records, const QString& key)
{
    const auto found = records.find(key);
    return found == records.end() ? nullptr : &found->second;
}

template <typename Record>
Record* findByMember(std::map<QString, Record>& records, QString Record::*member, const QString& value)
{
    for (auto& [key, record] : records) {
        if (record.*member == value)
            return &record;
    }
    return nullptr;
}

} // namespace

Account* State::findAccount(const QString& id)
{
    return findByKey(accounts, id);
}

Account* State::findAccountByIdx(const QString& idx)
{
    return findByMember(accounts, &Account::idx, idx);
}

Channel* State::findChannel(const QString& code)
{
    return findByKey(channels, code);
}

Channel* State::findChannelOf(const QString& casterId)
{
    return findByMember(channels, &Channel::casterId, casterId);
}

Deal* State::findDeal(const QString& idx)
{
    // The pointer leads into a QList, so it holds only until transfer appends the next deal.
    const auto found = std::ranges::find(deals, idx, &Deal::idx);
    return found == deals.end() ? nullptr : &*found;
}

Account& State::addAccount(Account account)
{
    // The counter is raised before use, so the first number given is 1001.
    if (account.idx.isEmpty())
        account.idx = QString::number(++lastUserIdx);
    if (account.nick.isEmpty())
        account.nick = account.id;
    if (account.password.isEmpty())
        account.password = seed::Password;
    return accounts[account.id] = account;
}

Channel& State::addChannel(Channel channel)
{
    if (channel.code.isEmpty())
        channel.code = QString::number(++lastMediaCode);
    // Without this account, account(casterId) would throw for the channel later.
    if (!findAccount(channel.casterId))
        addAccount({.id = channel.casterId});
    return channels[channel.code] = channel;
}

void State::setFanLevel(const QString& casterId, const QString& viewerId, int level)
{
    // This sets the total instead of adding to it: level 3 leaves 500 hearts, whatever was given
    // before.
    account(casterId).fans[account(viewerId).idx] = heartsForFanLevel(level);
}

void State::setManager(const QString& casterId, const QString& viewerId, bool manager)
{
    if (manager)
        account(casterId).managers.insert(account(viewerId).idx);
    else
        account(casterId).managers.remove(account(viewerId).idx);
}

Deal State::transfer(Account& from, Account& to, qint64 hearts, Channel* channel)
{
    from.hearts -= hearts;
    to.fans[from.idx] += hearts;
    if (channel)
        channel->sponsors[from.idx] += hearts;
    return deals.emplaceBack(
        Deal{QString::number(deals.size() + 1), from.id, to.id, hearts, channel ? channel->code : QString()});
}

qint64 heartsForFanLevel(int level)
{
    return FanThresholds[std::clamp(level, 0, 5)];
}

int fanLevel(const Account& caster, const QString& viewerIdx)
{
    // The first threshold above the total stands one past the level: 499 stops at 500, index 3, so
    // the level is 2, while 500 stops at 2000, index 4, so it is 3.
    const auto above = std::ranges::upper_bound(FanThresholds, caster.fans.value(viewerIdx));
    return int(above - FanThresholds.begin()) - 1;
}

} // namespace pavilo::devserver
