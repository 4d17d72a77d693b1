/*
 * Converts a channel between a variant map and typed fields. forEachField() is the single list
 * that pairs keys with fields; buildChannelInfo() and toMap() each walk it with a visitor of their
 * own, one writing the fields and the other reading them. A field added to the list is therefore
 * handled in both directions.
 */
#include "model/ChannelInfo.h"

#include "model/ParamUtil.h"
#include "model/Value.h"

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

// Record is deduced as ChannelInfo when filling and as const ChannelInfo when reading, which lets
// one list serve both. A field missing from the list is neither filled nor sent on, and nothing
// reports it.
template <typename Record, typename Visitor>
void forEachField(Record& channel, Visitor visit)
{
    // The names are the map's keys, letter for letter. A changed spelling would look up another
    // member on the way in and write another key on the way out.
    visit(u"idx"_s, channel.idx);
    visit(u"listType"_s, channel.listType);
    visit(u"saveType"_s, channel.saveType);
    visit(u"channelType"_s, channel.channelType);
    visit(u"isLive"_s, channel.isLive);
    visit(u"title"_s, channel.title);
    visit(u"titleMask"_s, channel.titleMask);
    visit(u"greeting"_s, channel.greeting);
    visit(u"category"_s, channel.category);
    visit(u"isAdult"_s, channel.isAdult);
    visit(u"isPwd"_s, channel.isPwd);
    visit(u"password"_s, channel.password);
    visit(u"fanChannelLevel"_s, channel.fanChannelLevel);
    visit(u"fanChannelLabel"_s, channel.fanChannelLabel);
    visit(u"needCoin"_s, channel.needCoin);
    visit(u"listUp"_s, channel.listUp);
    visit(u"popular"_s, channel.popular);
    visit(u"userMax"_s, channel.userMax);
    visit(u"users"_s, channel.users);
    visit(u"userTotal"_s, channel.userTotal);
    visit(u"createTime"_s, channel.createTime);
    visit(u"runningTime"_s, channel.runningTime);
    visit(u"channelPeriod"_s, channel.channelPeriod);
    visit(u"channelBuy"_s, channel.channelBuy);
    visit(u"channelThumbURL"_s, channel.channelThumbURL);
    visit(u"casterIdx"_s, channel.casterIdx);
    visit(u"casterId"_s, channel.casterId);
    visit(u"casterNickName"_s, channel.casterNickName);
    visit(u"casterProfileURL"_s, channel.casterProfileURL);
    visit(u"casterClientId"_s, channel.casterClientId);
    visit(u"clientDevice"_s, channel.clientDevice);
    visit(u"partnerCode"_s, channel.partnerCode);
    visit(u"partnerSite"_s, channel.partnerSite);
    visit(u"casterRtmpServer"_s, channel.casterRtmpServer);
    visit(u"casterHttpServer"_s, channel.casterHttpServer);
    visit(u"casterChatServer"_s, channel.casterChatServer);
    visit(u"casterStream"_s, channel.casterStream);
    visit(u"base64YN"_s, channel.base64YN);
    visit(u"bannerUp"_s, channel.bannerUp);
    visit(u"topRank"_s, channel.topRank);
    visit(u"scaleW"_s, channel.scaleW);
    visit(u"scaleH"_s, channel.scaleH);
    visit(u"screenType"_s, channel.screenType);
    visit(u"deviceType"_s, channel.deviceType);
    visit(u"serverApp"_s, channel.serverApp);
    visit(u"encodeH264"_s, channel.encodeH264);
    visit(u"webPlayerUrl"_s, channel.webPlayerUrl);
}

} // namespace

ChannelInfo ChannelInfo::buildChannelInfo(const QVariant& source)
{
    const QVariantMap members = value::map(source);
    ChannelInfo channel;
    // The field's type picks the conversion. Whatever is neither QString nor int goes to number(),
    // which today means the doubles `popular`, `createTime` and `runningTime`; a field of a new
    // type would need a branch of its own.
    forEachField(channel, [&members]<typename Field>(const QString& name, Field& field) {
        if constexpr (std::is_same_v<Field, QString>)
            field = value::text(members.value(name));
        else if constexpr (std::is_same_v<Field, int>)
            field = value::toInt(members.value(name));
        else
            field = value::number(members.value(name));
    });

    // This has to follow the loop, which fills the flag and both texts. With "Y", a `titleMask` of
    // "SGVsbG8=" becomes "Hello", and invalid Base64 becomes an empty text. `title` is not
    // touched.
    if (channel.base64YN == u"Y") {
        channel.titleMask = ParamUtil::paramBase64Decoder(channel.titleMask);
        channel.greeting = ParamUtil::paramBase64Decoder(channel.greeting);
    }
    return channel;
}

QVariantMap ChannelInfo::toMap() const
{
    QVariantMap members;
    // Numbers go in unconverted, so an int stays an int and a double a double inside the variant.
    // The map sorts by key, so the order of the list does not show in the result.
    forEachField(*this, [&members]<typename Field>(const QString& name, const Field& field) {
        if constexpr (std::is_same_v<Field, QString>)
            members.insert(name, value::fromText(field));
        else
            members.insert(name, field);
    });
    return members;
}

} // namespace pavilo
