#include "devserver/ChatRoom.h"

#include "devserver/Records.h"
#include "devserver/RtmpServer.h"
#include "devserver/State.h"
#include "rtmp/Amf0.h"

#include <QHash>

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

/// Who may send an info line of a code. A code missing here is shown by the line's own text, which could say
/// anything.
enum class Sayer { Nobody, Caster, Manager, CasterOrOperator, Anyone };
// clang-format off
const QHash<QString, Sayer> InfoCodes{
    // Clients say these to their own users alone.
    {u"freeze"_s, Sayer::Nobody}, {u"adminFreeze"_s, Sayer::Nobody}, {u"adminBlind"_s, Sayer::Nobody},
    {u"adminBlindReleased"_s, Sayer::Nobody}, {u"mute"_s, Sayer::Nobody}, {u"repeat"_s, Sayer::Nobody},
    {u"kingFan"_s, Sayer::Caster}, {u"hotFan"_s, Sayer::Caster}, {u"vipIn"_s, Sayer::Caster},
    {u"rankerIn"_s, Sayer::Caster}, {u"freezeReleased"_s, Sayer::Caster},
    {u"managerIn"_s, Sayer::Manager}, {u"managerOn"_s, Sayer::Manager},
    {u"topRanking"_s, Sayer::Anyone},
    // These speak of their sender, whose name is ours to set.
    {u"managerOff"_s, Sayer::Anyone}, {u"recommend"_s, Sayer::Anyone}, {u"muteOn"_s, Sayer::Anyone},
    {u"muteOff"_s, Sayer::Anyone},
};
// What one who is put out says on the way out, by the action in their slot. Everybody reads it as the moderator's
// or the operator's word, so nobody else says it.
const QHash<QString, QString> Farewells{
    {u"casterKickOut"_s, u"kickOut"_s}, {u"heartKickOut"_s, u"heartKickOut"_s},
    {u"heartCasterKickOut"_s, u"heartKickOut"_s}, {u"userBlock"_s, u"userBlock"_s}, {u"adminKickOut"_s, u"userBlock"_s},
};
// clang-format on
// Actions in a user's slot that end the visit.
const QStringList PutOut{u"kickOut"_s,   u"bugKickOut"_s, u"heartKickOut"_s,
                         u"userBlock"_s, u"userFlick"_s,  u"userUpdate"_s};

constexpr int CastersLevel = 5;

bool fitsRecord(const QVariant& record)
{
    return rtmp::amf0::encode({record}).size() <= ChatRoom::RecordBytes;
}

// A series of a higher type holds these amounts longer on screen. The API does not know the series, so the line may.
int seriesSponType(qint64 hearts)
{
    return hearts == 10 ? 1 : hearts == 50 ? 2 : hearts == 100 ? 3 : 0;
}

/// An action that a moderator writes into another user's record, and the members of it that count.
struct Moderation {
    QString action;
    bool managersMay;
    bool onManagers;     ///< May be written into a manager's record.
    bool replaces;       ///< The action alone takes the record's place; otherwise it is laid over the record.
    QStringList members; ///< Taken from what was written.
};

// An appointment is made through the API, so the "manager" write only tells the room of it.
// clang-format off
const Moderation Moderations[] = {
    {u"kickOut"_s, true, false, true, {}},
    {u"bugKickOut"_s, true, false, true, {}},
    {u"heartKickOut"_s, true, false, true, {}},
    {u"userMute"_s, true, false, false, {u"mute"_s}},
    {u"manager"_s, false, true, false, {}},
};
// clang-format on

} // namespace

ChatRoom::ChatRoom(State& state, const Channel& channel, const Rewrite& rewrite)
    : chat(u"%1_%2_chat"_s.arg(channel.code, channel.partnerCode), rewrite,
           [this](const Peer& writer, const QString& slot, const QVariant& value) {
               return admitToChat(writer, slot, value);
           })
    , list(
          u"%1_%2_list"_s.arg(channel.code, channel.partnerCode), rewrite,
          [this](const Peer& writer, const QString& slot, const QVariant& value) {
              return admitToList(writer, slot, value);
          },
          [this](const QString& slot, const QVariant& value) { listStored(slot, value); })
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

std::optional<int> ChatRoom::addLineFrom(const QString& userId, QVariantMap line)
{
    // One line longer than any could be would take the room's messages beyond what a client can receive.
    if (rtmp::amf0::encode({line}).size() > LineBytes || !maySay(userId, line))
        return std::nullopt;
    if (line.value(u"action"_s) == u"info"_s && Farewells.contains(line.value(u"msgcode"_s).toString()))
        m_farewellsDue.remove(userId);
    const bool announcement = userId == m_casterId && line.value(u"action"_s) == u"info"_s
                              && Announcements.contains(line.value(u"msgcode"_s).toString());
    QVariantMap sender = vouchedFor(userId);
    if (announcement) {
        sender.remove(u"idx"_s);
        sender.remove(u"nickName"_s);
    }
    if (line.value(u"action"_s) == u"pay"_s) {
        dealTold(userId, line)->announced = true;
        sender.insert(u"casterNick"_s, m_state.account(m_casterId).nick);
        // Only the special heart's holder has it drawn; a sender whose item has run out still gave the hearts.
        if (!m_state.account(userId).specialHeart)
            sender.insert(u"sphYN"_s, u"N"_s);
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
    m_state.findDeal(deal.idx)->announced = true;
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

bool ChatRoom::enter(const QString& userId, const QVariant& record)
{
    // A slot that puts its user out stays as it was written.
    const std::optional<QVariant> own = isPutOut(userId) ? std::nullopt : ownRecord(userId, record);
    if (own)
        list.set(userId, *own);
    return own.has_value();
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

bool ChatRoom::bars(const QString& userId) const
{
    const Account* user = m_state.findAccount(userId);
    const Channel* channel = m_state.findChannel(m_code);
    return user && channel && channel->banned.contains(user->idx) && standingOf(userId) != Standing::Operator;
}

bool ChatRoom::isPutOut(const QString& userId) const
{
    return bars(userId) || PutOut.contains(list.data().value(userId).toMap().value(u"action"_s).toString());
}

bool ChatRoom::isOut(const Peer& peer) const
{
    return isPutOut(peer.userId) || isDismissed(peer);
}

bool ChatRoom::isListed(const QString& userId) const
{
    return list.data().value(userId).toMap().contains(u"id"_s);
}

bool ChatRoom::farewellDue(const QString& userId, const QString& msgcode) const
{
    return m_farewellsDue.contains(userId)
           && Farewells.value(msgcode) == list.data().value(userId).toMap().value(u"action"_s).toString();
}

bool ChatRoom::maySay(const QString& userId, const QVariantMap& line) const
{
    const QString action = line.value(u"action"_s).toString();
    const QString code = line.value(u"msgcode"_s).toString();
    const bool farewell = action == u"info" && Farewells.contains(code);
    if (farewell || isPutOut(userId))
        return farewell && farewellDue(userId, code);
    if (action == u"notice")
        return false;
    if (action == u"pay")
        return dealTold(userId, line) != nullptr;
    if (action != u"info")
        return true;

    const Standing standing = standingOf(userId);
    const Sayer sayer = InfoCodes.value(code, Sayer::CasterOrOperator);
    return sayer == Sayer::Anyone || (sayer == Sayer::Caster && standing == Standing::Caster)
           || (sayer == Sayer::Manager && standing == Standing::Manager)
           || (sayer == Sayer::CasterOrOperator && standing >= Standing::Caster);
}

// Every client shows a heart line at once, so it must tell of hearts that the sender gave here, and only once.
Deal* ChatRoom::dealTold(const QString& userId, const QVariantMap& line) const
{
    Deal* deal = m_state.findDeal(line.value(u"dealIdx"_s).toString());
    const Account* sender = m_state.findAccount(userId);
    if (!deal || !sender || deal->announced || deal->fromId != userId || deal->toId != m_casterId
        || deal->channelCode != m_code)
        return nullptr;
    const int sponType = line.value(u"sponType"_s).toInt();
    // Hearts go whole: a fraction would pass as the deal rounded, and each client would cut it its own way.
    bool numeric = false;
    const double pay = line.value(u"pay"_s).toDouble(&numeric);
    const bool asGiven = numeric && pay == double(deal->hearts)
                         && (sponType == deal->sponType || sponType == seriesSponType(deal->hearts));
    return asGiven ? deal : nullptr;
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

// Every client lists only a record, so a user who registered anything else could talk unlisted.
std::optional<QVariant> ChatRoom::ownRecord(const QString& userId, const QVariant& record) const
{
    if (record.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    QVariantMap stamped = record.toMap();
    stamped.insert(vouchedFor(userId));
    if (!fitsRecord(stamped))
        return std::nullopt;
    return stamped;
}

std::optional<QVariant> ChatRoom::admitToChat(const Peer& writer, const QString& slot, const QVariant& value) const
{
    if (isOut(writer))
        return std::nullopt;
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
    // The deletion of the own slot is the one write left to one who is put out: their farewell.
    if (slot == writer.userId && !value.isValid())
        return value;
    if (isOut(writer))
        return std::nullopt;
    if (slot == writer.userId)
        return ownRecord(writer.userId, value);
    const Standing standing = standingOf(writer.userId);
    if (standing == Standing::Operator)
        return fitsRecord(value) ? std::optional(value) : std::nullopt;
    if (slot == m_casterId || !value.isValid() || standing == Standing::Viewer)
        return std::nullopt;

    const QVariantMap written = value.toMap();
    const QString action = written.value(u"action"_s).toString();
    const Moderation* moderation = std::ranges::find(Moderations, action, &Moderation::action);
    if (moderation == std::end(Moderations) || (standing == Standing::Manager && !moderation->managersMay))
        return std::nullopt;
    // Every client spares a manager, whom the menu offers neither to kick out nor to mute.
    if (!moderation->onManagers && standingOf(slot) != Standing::Viewer)
        return std::nullopt;
    // Like a mute or an appointment, a kick-out is for one who is here.
    QVariantMap record = list.data().value(slot).toMap();
    if (!record.contains(u"id"_s))
        return std::nullopt;
    if (moderation->replaces)
        return QVariantMap{{u"action"_s, action}};
    record.insert(u"action"_s, action);
    for (const QString& member : moderation->members) {
        if (written.contains(member))
            record.insert(member, written.value(member));
    }
    record.insert(vouchedFor(slot));
    if (!fitsRecord(record))
        return std::nullopt;
    return record;
}

void ChatRoom::listStored(const QString& slot, const QVariant& value)
{
    if (!PutOut.contains(value.toMap().value(u"action"_s).toString())) {
        m_farewellsDue.remove(slot);
        return;
    }
    m_farewellsDue.insert(slot);
    // The change that puts the user out is the last that their connections hear of the room.
    for (const SharedSlots* object : {&chat, &list}) {
        for (Peer* peer : QList(object->subscribers())) {
            if (peer->userId == slot) {
                chat.silence(*peer);
                list.silence(*peer);
            }
        }
    }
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
