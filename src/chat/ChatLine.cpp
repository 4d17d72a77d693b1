#include "chat/ChatLine.h"

#include "chat/Standing.h"
#include "model/ParamUtil.h"
#include "model/Value.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace pavilo {

namespace {

ChatLine::Kind kindOf(const QString& action)
{
    using enum ChatLine::Kind;
    if (action == u"msg")
        return Message;
    if (action == u"pay")
        return Pay;
    if (action == u"info")
        return Info;
    return action == u"notice" ? Notice : Other;
}

// An inexact number would make a gap out of nothing.
qint64 lineNumber(const QVariant& value)
{
    const std::optional<qint64> number = value::wholeNumber(value);
    return number && *number >= 1 ? *number : 0;
}

} // namespace

ChatLine ChatLine::from(const QVariant& line)
{
    const QVariantMap members = value::map(line);
    ChatLine result{.user = ChatUser::from(line),
                    .msg = value::text(members.value(u"msg"_s)),
                    .msgcode = value::text(members.value(u"msgcode"_s)),
                    .value = value::flag(members.value(u"value"_s)),
                    .lastChatId = lineNumber(members.value(u"lastChatId"_s)),
                    .pay = value::wholeNumber(members.value(u"pay"_s)).value_or(0),
                    .sponType = value::toInt(members.value(u"sponType"_s)),
                    .sphYN = value::text(members.value(u"sphYN"_s)),
                    .dealIdx = value::text(members.value(u"dealIdx"_s))};
    result.kind = kindOf(result.user.action);
    // Hearts go whole. Cut or rounded, a fraction would tell of hearts that nobody gave, and get an honest sender
    // kicked out by the broadcaster's check; so the line is nothing that we show.
    if (result.kind == Kind::Pay && !value::wholeNumber(members.value(u"pay"_s)))
        result.kind = Kind::Other;
    result.forCasterOnly = isAdmin(result.user) && value::text(members.value(u"msgTarget"_s)) == u"caster";
    if (result.kind == Kind::Message && value::flag(members.value(u"base64YN"_s)))
        result.msg = ParamUtil::paramBase64Decoder(result.msg);
    return result;
}

ChatLine ChatLine::local(const QString& msgcode, bool value)
{
    return {.kind = Kind::Info, .msgcode = msgcode, .value = value};
}

} // namespace pavilo
