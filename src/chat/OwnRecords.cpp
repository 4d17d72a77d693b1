/*
 * Builds the maps that describe this client's user to the room: the list record, chat lines, info
 * lines and heart lines. The user's data comes from the login held in services at the time of the
 * call. For userRecord and chatLine, sender supplies the shared identity fields and the caller
 * adds its own keys to them. Their null `watch` means that the user is the broadcaster, whose
 * values then come from the login or from constants.
 */
#include "chat/OwnRecords.h"

#include "chat/ChatUser.h"
#include "model/Config.h"
#include "model/ParamUtil.h"
#include "services/APIManager.h"
#include "services/GlobalFunctions.h"
#include "services/Services.h"

using namespace Qt::StringLiterals;

namespace pavilo::own {

namespace {

constexpr int PhoneClient = 2;
constexpr int KickColor = 0xFF0000;

UserRecord login(const Services& services)
{
    // Without a login this is a default record, so the builders still return a complete map
    // instead of failing.
    return services.holders.login_data.value_or(UserRecord());
}

QVariantMap sender(const Services& services, const WatchData* watch)
{
    const UserRecord user = login(services);
    // A broadcaster has no fan record to read, so it is sent with VipLevel and as no manager. The
    // two `manager` branches are wrapped in QVariant to give the conditional one common type.
    return {{u"id"_s, user.id},
            {u"idx"_s, user.idx},
            {u"nickName"_s, user.nick},
            {u"permission"_s, watch ? watch->fan.fanLevel : VipLevel},
            {u"manager"_s, watch ? QVariant(watch->fan.toUserManagerYN) : QVariant(u"N"_s)}};
}

} // namespace

QVariantMap userRecord(const Services& services, const WatchData* watch, bool mute)
{
    QVariantMap record = sender(services, watch);
    record.insert({{u"action"_s, u"add"_s},
                   {u"caster"_s, watch ? watch->media.userId : login(services).id},
                   {u"client"_s, PhoneClient},
                   {u"sex"_s, login(services).authGender},
                   {u"pcode"_s, services.config.PARTNER_CODE},
                   // Every client in the room can read this record, so the link goes without our session key.
                   {u"userPage"_s, services.holders.publicLink(WebPage::UserInfo)}});
    // The broadcaster's record has no `mute` key at all, rather than a false one.
    if (watch)
        record.insert(u"mute"_s, mute);
    return record;
}

QVariantMap chatLine(const Services& services, const WatchData* watch, const QString& text)
{
    QVariantMap line = sender(services, watch);
    // The text is filtered before it is encoded, since the filter could not recognise words in
    // Base64. `base64YN` tells the receiver to decode `msg`.
    line.insert({{u"action"_s, u"msg"_s},
                 {u"caster"_s, watch ? watch->media.userIdx : login(services).id},
                 {u"msg"_s, ParamUtil::paramBase64Encoder(services.functions.msgFiltering(text))},
                 {u"base64YN"_s, u"Y"_s},
                 {u"emoticonNum"_s, 1}});
    return line;
}

QVariantMap infoLine(const Services& services, const QString& msgcode)
{
    const UserRecord user = login(services);
    QVariantMap line{
        {u"action"_s, u"info"_s}, {u"msgcode"_s, msgcode}, {u"idx"_s, user.idx}, {u"nickName"_s, user.nick}};
    // Only these three codes carry a colour; for others the key is absent.
    if (msgcode == u"casterKickOut" || msgcode == u"heartKickOut" || msgcode == u"userBlock")
        line.insert(u"color"_s, KickColor);
    return line;
}

QVariantMap heartLine(const Services& services, const QString& caster, const QString& casterNick,
                      const WatchData::Deal& deal)
{
    const UserRecord user = login(services);
    // Two sources meet here: id and nickname come from the login, while `idx`, the amount and the
    // deal's own idx come from the deal.
    return {{u"action"_s, u"pay"_s},
            {u"pay"_s, deal.coin},
            {u"id"_s, user.id},
            {u"nickName"_s, user.nick},
            {u"caster"_s, caster},
            {u"casterNick"_s, casterNick},
            {u"idx"_s, deal.userIdx},
            {u"dealIdx"_s, deal.idx},
            {u"sponType"_s, deal.sponType},
            {u"sphYN"_s, user.specialHeart.useYN}};
}

} // namespace pavilo::own
