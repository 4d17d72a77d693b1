/*
 * Reads a record written by a peer into a ChatUser, keeping a missing permission or mute apart
 * from a zero or false one.
 */
#include "chat/ChatUser.h"

#include "model/Value.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace pavilo {

namespace {

std::optional<int> wholeNumber(const QVariant& member)
{
    if (!value::isPresent(member))
        return std::nullopt;
    const std::optional<qint64> whole = value::wholeNumber(member);
    // A number such as 3000000000 does not fit an int and counts as missing, instead of turning
    // into another number.
    if (whole && std::in_range<int>(*whole))
        return int(*whole);
    return std::nullopt;
}

} // namespace

ChatUser ChatUser::from(const QVariant& record)
{
    const QVariantMap members = value::map(record);
    const QVariant mute = members.value(u"mute"_s);
    // Only a client of exactly 0 means a PC: an absent one is nullopt, which does not equal 0.
    return {.id = value::text(members.value(u"id"_s)),
            .idx = value::text(members.value(u"idx"_s)),
            .nickName = value::text(members.value(u"nickName"_s)),
            .action = value::text(members.value(u"action"_s)),
            .permission = wholeNumber(members.value(u"permission"_s)),
            .manager = value::flag(members.value(u"manager"_s)),
            .mute = value::isPresent(mute) ? std::optional(value::flag(mute)) : std::nullopt,
            .female = value::text(members.value(u"sex"_s)) == u"F",
            .onPc = wholeNumber(members.value(u"client"_s)) == 0};
}

} // namespace pavilo
