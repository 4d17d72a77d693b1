#include "chat/LineSender.h"

#include "chat/ChatLine.h"
#include "chat/MessageCatalogue.h"
#include "chat/Standing.h"

namespace pavilo {

namespace {

enum class Sayer { Nobody, Caster, Manager, PutOut, CasterOrStaff, Anyone };

struct Rule {
    QStringView msgcode;
    Sayer sayer;
};

struct Farewell {
    QStringView msgcode;
    QStringView putOut; ///< The action in the sender's slot that it tells of.
};

// Everybody reads a farewell as the moderator's or the operator's word, so it comes only from one whose slot holds the
// put-out that it tells of.
constexpr Farewell FarewellsTold[] = {
    {u"casterKickOut", u"kickOut"}, {u"heartKickOut", u"heartKickOut"}, {u"heartCasterKickOut", u"heartKickOut"},
    {u"userBlock", u"userBlock"},   {u"adminKickOut", u"userBlock"},
};

// Codes missing here and above speak of their sender, whom anybody may be.
constexpr Rule Rules[] = {
    // What this client tells its own user of the room's flags and its own send rules.
    {u"freeze", Sayer::Nobody},
    {u"adminFreeze", Sayer::Nobody},
    {u"adminBlind", Sayer::Nobody},
    {u"adminBlindReleased", Sayer::Nobody},
    {u"mute", Sayer::Nobody},
    {u"repeat", Sayer::Nobody},
    // The caster announces who enters, and lifts the caster's freeze.
    {u"vipIn", Sayer::Caster},
    {u"kingFan", Sayer::Caster},
    {u"hotFan", Sayer::Caster},
    {u"rankerIn", Sayer::Caster},
    {u"freezeReleased", Sayer::Caster},
    {u"managerIn", Sayer::Manager},
    {u"managerOn", Sayer::Manager},
    // The ranking panel lets everybody send it.
    {u"topRanking", Sayer::Anyone},
};

Sayer sayerOf(const ChatLine& line)
{
    switch (line.kind) {
    case ChatLine::Kind::Notice:
        return Sayer::Nobody;
    case ChatLine::Kind::Info:
        break;
    default:
        return Sayer::Anyone;
    }
    if (std::ranges::find(FarewellsTold, line.msgcode, &Farewell::msgcode) != std::end(FarewellsTold))
        return Sayer::PutOut;
    for (const Rule& rule : Rules) {
        if (rule.msgcode == line.msgcode)
            return rule.sayer;
    }
    // A line that is shown by its own text could say anything.
    return isWorded(line.msgcode) ? Sayer::Anyone : Sayer::CasterOrStaff;
}

} // namespace

void Farewells::slotHolds(const QString& id, const QString& action)
{
    if (std::ranges::find(FarewellsTold, action, &Farewell::putOut) != std::end(FarewellsTold))
        m_due.insert(id, action);
    else
        m_due.remove(id);
}

bool Farewells::take(const ChatLine& line)
{
    const auto due = m_due.constFind(line.user.id);
    const Farewell* told = std::ranges::find(FarewellsTold, line.msgcode, &Farewell::msgcode);
    if (due == m_due.cend() || told == std::end(FarewellsTold) || told->putOut != *due)
        return false;
    m_due.erase(due);
    return true;
}

bool senderMaySay(const ChatLine& line, const QString& casterId, Farewells& farewells)
{
    const Standing standing = standingOf(line.user, casterId);
    switch (sayerOf(line)) {
    case Sayer::Nobody:
        return false;
    case Sayer::Caster:
        return standing == Standing::Caster;
    case Sayer::Manager:
        return standing == Standing::Manager;
    case Sayer::PutOut:
        return farewells.take(line);
    case Sayer::CasterOrStaff:
        return standing == Standing::Caster || isAdmin(line.user);
    case Sayer::Anyone:
        break;
    }
    return true;
}

} // namespace pavilo
