#include "chat/LineSender.h"

#include "chat/ChatLine.h"
#include "chat/MessageCatalogue.h"
#include "chat/Standing.h"

namespace pavilo {

namespace {

enum class Sayer { Nobody, Caster, Manager, CasterOrStaff, Anyone };

struct Rule {
    QStringView msgcode;
    Sayer sayer;
};

// Codes missing here speak of their sender, whom anybody may be.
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
    for (const Rule& rule : Rules) {
        if (rule.msgcode == line.msgcode)
            return rule.sayer;
    }
    // A line that is shown by its own text could say anything.
    return isWorded(line.msgcode) ? Sayer::Anyone : Sayer::CasterOrStaff;
}

} // namespace

bool senderMaySay(const ChatLine& line, const QString& casterId)
{
    const Standing standing = standingOf(line.user, casterId);
    switch (sayerOf(line)) {
    case Sayer::Nobody:
        return false;
    case Sayer::Caster:
        return standing == Standing::Caster;
    case Sayer::Manager:
        return standing == Standing::Manager;
    case Sayer::CasterOrStaff:
        return standing == Standing::Caster || isAdmin(line.user);
    case Sayer::Anyone:
        break;
    }
    return true;
}

} // namespace pavilo
