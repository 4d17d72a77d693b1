/*
 * Handles a broadcaster's managers, blocks and reports. Managers are kept on the caster's account
 * and bans on the channel, so a manager serves in later broadcasts too, while a ban ends with its
 * channel. The bans take effect in checkAccess, when the viewer next tries to watch or sponsor.
 */
#include "devserver/api/Routes.h"

using namespace Qt::StringLiterals;

namespace pavilo::devserver::api {

QVariantMap manager(const Context& context)
{
    const bool appointing = context.action() == u"write";
    // An appointment carries the user under set and a removal under where, so the action decides
    // where to look.
    const QString idx = context.request.param(appointing ? "set" : "where", "toUserIdx");
    if (idx.isEmpty() || (!appointing && context.action() != u"remove"))
        return unknownAction();

    Account& caster = context.user();
    if (appointing)
        caster.managers.insert(idx);
    else
        caster.managers.remove(idx);
    // The level comes from the hearts given, so appointing or removing a manager leaves it as it
    // was.
    return accepted(QVariantMap{{u"fan"_s, QVariantMap{{u"fanLevel"_s, fanLevel(caster, idx)}}}});
}

QVariantMap checkValidManager(const Context& context)
{
    if (!context.user().managers.contains(context.request.param("userIdx")))
        return refused(u"매니저가 아닙니다."_s);
    return accepted();
}

QVariantMap block(const Context& context)
{
    static const QStringList types{u"mute5"_s, u"ban"_s, u"bugban"_s, u"heartban"_s};
    const QString type = context.request.param("set", "type");
    const QString idx = context.request.param("set", "toUserIdx");
    if (context.action() != u"write" || !types.contains(type) || idx.isEmpty())
        return unknownAction();
    Channel* channel = context.state.findChannel(context.request.param("set", "mediaCode"));
    if (!channel)
        return notOnAir();

    const Account& user = context.user();
    const Account& caster = context.state.account(channel->casterId);
    // Every client spares a manager, and so does the chat.
    const bool spared = idx == caster.idx || (caster.managers.contains(idx) && !user.admin);
    // The caster is spared from everyone, a manager from all but admins. So one manager cannot
    // block another, though an admin can block either.
    if (spared || !(user.admin || user.id == caster.id || caster.managers.contains(user.idx)))
        return refused(u"권한이 없습니다."_s);
    // The muted user's own client keeps the five minutes.
    if (type != u"mute5")
        channel->banned.insert(idx);
    return accepted();
}

QVariantMap police(const Context& context)
{
    const Request& request = context.request;
    if (context.action() != u"write" || request.param("set", "toUserIdx").isEmpty())
        return unknownAction();
    // A report is checked for a subject and contents and then acknowledged; the state stays
    // untouched.
    if (request.param("set", "subject").isEmpty() || request.param("set", "contents").isEmpty())
        return refused(u"신고 제목과 내용을 입력해 주세요."_s);
    return confirmed(u"신고가 접수되었습니다."_s);
}

} // namespace pavilo::devserver::api
