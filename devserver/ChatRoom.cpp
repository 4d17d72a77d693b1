#include "devserver/ChatRoom.h"

#include "devserver/Records.h"
#include "devserver/RtmpServer.h"
#include "devserver/State.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pavilo::devserver {

namespace {

constexpr int KeptLines = 100;
constexpr QLatin1StringView LinePrefix("chatData");

QString lineSlot(int number)
{
    return LinePrefix + QString::number(number);
}

Account& accountOf(State& state, const QString& id)
{
    Account* known = state.findAccount(id);
    return known ? *known : state.addAccount({.id = id});
}

const QStringList CasterFlags{u"freeze"_s, u"changeCamera"_s, u"viewRankingScrolling"_s, u"viewRankingList"_s};
// The caster's client announces who enters: those lines are about another user.
const QStringList Announcements{u"kingFan"_s, u"hotFan"_s, u"vipIn"_s, u"rankerIn"_s};

constexpr int CastersLevel = 5;

/// An action that a moderator writes into another user's record, and the members of it that count.
struct Moderation {
    QString action;
    bool managersMay;
    bool replaces;       ///< The action alone takes the record's place; otherwise it is laid over the record.
    QStringList members; ///< Taken from what was written.
};

// An appointment is made through the API, so the "manager" write only tells the room of it.
// clang-format off
const Moderation Moderations[] = {
    {u"kickOut"_s, true, true, {}},
    {u"bugKickOut"_s, true, true, {}},
    {u"heartKickOut"_s, true, true, {}},
    {u"userMute"_s, true, false, {u"mute"_s}},
    {u"manager"_s, false, false, {}},
};
// clang-format on

} // namespace

ChatRoom::ChatRoom(State& state, const Channel& channel, const Rewrite& rewrite)
    : chat(u"%1_%2_chat"_s.arg(channel.code, channel.partnerCode), rewrite,
           [this](const Peer& writer, const QString& slot, const QVariant& value) {
               return admitToChat(writer, slot, value);
           })
    , list(u"%1_%2_list"_s.arg(channel.code, channel.partnerCode), rewrite,
           [this](const Peer& writer, const QString& slot, const QVariant& value) {
               return admitToList(writer, slot, value);
           })
    , m_state(state)
    , m_code(channel.code)
    , m_casterId(channel.casterId)
{
    // A seeded channel has no client to say which way up its picture is.
    if (channel.portrait && !channel.fromClient) {
        const QString name = u"changeCamera"_s;
        chat.set(name, QVariantMap{{u"action"_s, name}, {u"msgcode"_s, name}, {u"value"_s, 1}});
    }
}

int ChatRoom::addLine(const QVariantMap& line)
{
    const QVariantMap numbered = number(line);
    chat.set(lineSlot(m_lastNumber), numbered);
    trim();
    return m_lastNumber;
}

int ChatRoom::addLineFrom(const QString& userId, QVariantMap line)
{
    const bool announcement = userId == m_casterId && line.value(u"action"_s) == u"info"_s
                              && Announcements.contains(line.value(u"msgcode"_s).toString());
    QVariantMap sender = vouchedFor(userId);
    if (announcement) {
        sender.remove(u"idx"_s);
        sender.remove(u"nickName"_s);
    }
    line.insert(sender);
    return addLine(line);
}

int ChatRoom::loseLine(const QVariantMap& line)
{
    number(line);
    return m_lastNumber;
}

void ChatRoom::sendHearts(const QString& userId, qint64 hearts)
{
    Account& giver = accountOf(m_state, userId);
    Account& caster = m_state.account(m_casterId);
    const Deal deal = m_state.transfer(giver, caster, hearts, m_state.findChannel(m_code));
    addLine({{u"action"_s, u"pay"_s},
             {u"pay"_s, hearts},
             {u"id"_s, giver.id},
             {u"nickName"_s, giver.nick},
             {u"caster"_s, caster.id},
             {u"casterNick"_s, caster.nick},
             {u"idx"_s, giver.idx},
             {u"dealIdx"_s, deal.idx},
             {u"sponType"_s, 0},
             {u"sphYN"_s, yesNo(giver.specialHeart)}});
    change(userId, {{u"action"_s, u"valueChange"_s}, {u"permission"_s, fanLevel(caster, giver.idx)}});
}

void ChatRoom::join(const QString& userId, const QVariantMap& changes)
{
    QVariantMap record = userRecord(userId);
    record.insert(changes);
    list.set(userId, record);
}

void ChatRoom::change(const QString& userId, const QVariantMap& changes)
{
    if (!list.data().contains(userId))
        return;
    QVariantMap record = list.data().value(userId).toMap();
    record.insert(changes);
    list.set(userId, record);
}

QVariantMap ChatRoom::textLine(const QString& userId, const QString& text)
{
    accountOf(m_state, userId);
    QVariantMap line{{u"action"_s, u"msg"_s},
                     {u"msg"_s, QString::fromLatin1(text.toUtf8().toBase64())},
                     {u"base64YN"_s, u"Y"_s},
                     {u"emoticonNum"_s, 1}};
    line.insert(vouchedFor(userId));
    return line;
}

QVariantMap ChatRoom::userRecord(const QString& userId)
{
    const Account& user = accountOf(m_state, userId);
    QVariantMap record{{u"action"_s, u"add"_s}, {u"client"_s, 2}, {u"sex"_s, user.gender}, {u"pcode"_s, u"pavilo"_s}};
    record.insert(vouchedFor(userId));
    if (userId != m_casterId)
        record.insert(u"mute"_s, false);
    return record;
}

void ChatRoom::resend(Peer& peer, int number) const
{
    const qint64 age = qint64(m_lastNumber) - number;
    if (age >= 0 && age < std::ssize(m_history))
        chat.tell(peer, lineSlot(number), m_history.rbegin()[age]);
}

ChatRoom::Standing ChatRoom::standingOf(const QString& userId) const
{
    const Account* user = m_state.findAccount(userId);
    const Account* caster = m_state.findAccount(m_casterId);
    if (user && user->admin)
        return Standing::Operator;
    if (userId == m_casterId)
        return Standing::Caster;
    return user && caster && caster->managers.contains(user->idx) ? Standing::Manager : Standing::Viewer;
}

QVariantMap ChatRoom::vouchedFor(const QString& userId) const
{
    const Account* user = m_state.findAccount(userId);
    const Account& caster = m_state.account(m_casterId);
    const QString idx = user ? user->idx : QString();
    const bool isCaster = userId == m_casterId;
    return {{u"id"_s, userId},
            {u"idx"_s, idx},
            {u"nickName"_s, user ? user->nick : userId},
            {u"caster"_s, m_casterId},
            {u"manager"_s, isCaster ? QVariant(u"N"_s) : QVariant(caster.managers.contains(idx))},
            {u"permission"_s, isCaster ? CastersLevel : fanLevel(caster, idx)}};
}

QVariant ChatRoom::ownRecord(const QString& userId, const QVariant& record) const
{
    if (record.typeId() != QMetaType::QVariantMap)
        return record;
    QVariantMap stamped = record.toMap();
    stamped.insert(vouchedFor(userId));
    return stamped;
}

std::optional<QVariant> ChatRoom::admitToChat(const Peer& writer, const QString& slot, const QVariant& value) const
{
    const Standing standing = standingOf(writer.userId);
    // The caster's client deletes old lines; nobody writes one.
    if (slot.startsWith(LinePrefix)) {
        if (!value.isValid() && standing >= Standing::Caster)
            return value;
        return std::nullopt;
    }
    if (standing == Standing::Operator || (standing == Standing::Caster && CasterFlags.contains(slot)))
        return value;
    return std::nullopt;
}

std::optional<QVariant> ChatRoom::admitToList(const Peer& writer, const QString& slot, const QVariant& value) const
{
    if (slot == writer.userId)
        return ownRecord(writer.userId, value);
    const Standing standing = standingOf(writer.userId);
    if (standing == Standing::Operator)
        return value;
    if (slot == m_casterId || !value.isValid() || standing == Standing::Viewer)
        return std::nullopt;

    const QVariantMap written = value.toMap();
    const QString action = written.value(u"action"_s).toString();
    const Moderation* moderation = std::ranges::find(Moderations, action, &Moderation::action);
    if (moderation == std::end(Moderations) || (standing == Standing::Manager && !moderation->managersMay))
        return std::nullopt;
    if (moderation->replaces)
        return QVariantMap{{u"action"_s, action}};

    QVariantMap record = list.data().value(slot).toMap();
    if (!record.contains(u"id"_s))
        return std::nullopt;
    record.insert(u"action"_s, action);
    for (const QString& member : moderation->members) {
        if (written.contains(member))
            record.insert(member, written.value(member));
    }
    record.insert(vouchedFor(slot));
    return record;
}

QVariantMap ChatRoom::number(QVariantMap line)
{
    line.insert(u"lastChatId"_s, ++m_lastNumber);
    if (m_history.size() == HistoryLines)
        m_history.pop_front();
    return m_history.emplace_back(std::move(line));
}

// Trimming is the job of the caster's client, and a seeded channel has none.
void ChatRoom::trim()
{
    if (m_lastNumber % KeptLines != 0 || std::ranges::count(chat.subscribers(), m_casterId, &Peer::userId) > 0)
        return;
    QList<std::pair<QString, QVariant>> removals;
    for (const QString& slot : chat.data().keys()) {
        if (slot.startsWith(LinePrefix) && slot.mid(LinePrefix.size()).toInt() <= m_lastNumber - KeptLines)
            removals.emplaceBack(slot, QVariant());
    }
    chat.set(removals);
}

} // namespace pavilo::devserver
