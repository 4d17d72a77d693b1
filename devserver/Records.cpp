/*
 * Builds the maps that answers carry, from the accounts and channels in the state and the server's
 * addresses. The channel record is the base: a list entry starts as a copy of it and changes the
 * fields that differ, while the watch data is put together separately. A channel's overrides go in
 * last, so they win over computed values in both the record and the list entry. Artwork names
 * derive from the caster's index, which keeps thumbnail and profile picture on the same number.
 */
#include "devserver/Records.h"

#include "devserver/Addresses.h"
#include "devserver/State.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pavilo::devserver {

namespace {

// Encodes the UTF-8 bytes, so Korean text survives; the result is plain ASCII.
QString base64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// A held item began yesterday and ends in 30 days, counted from the moment of the answer, so it
// does not run out while the server is up. One not held keeps the same keys with empty texts.
QVariantMap item(bool held)
{
    const QDateTime now = QDateTime::currentDateTime();
    return {{u"useYN"_s, yesNo(held)},
            {u"day"_s, held ? u"30일"_s : u""_s},
            {u"startDateTime"_s, held ? serverDate(now.addDays(-1)) : u""_s},
            {u"itemEndDateTime"_s, held ? serverDate(now.addDays(30)) : u""_s}};
}

/// Which of the ten sets of artwork is this user's, from 1.
int artworkOf(const Account& account)
{
    // Index 1 gives 1, 10 gives 10 and 11 starts again at 1. An index that is not a number counts
    // as 0 and gives 10.
    return (account.idx.toInt() + 9) % 10 + 1;
}

QString screenType(const Channel& channel)
{
    return channel.portrait ? u"P"_s : u"L"_s;
}

QString deviceType(const Channel& channel)
{
    return channel.h264 ? u"win"_s : u"android"_s;
}

} // namespace

QVariantMap Records::user(const Account& account) const
{
    return {
        {u"id"_s, account.id},
        {u"idx"_s, account.idx},
        {u"nick"_s, account.nick},
        {u"authYN"_s, yesNo(account.verified)},
        {u"authBirthdayAdultYN"_s, yesNo(account.adult)},
        {u"authGender"_s, account.gender},
        {u"coinHave"_s, account.hearts},
        {u"fanLv1Name"_s, u"브론즈"_s},
        {u"fanLv2Name"_s, u"실버"_s},
        {u"fanLv3Name"_s, u"골드"_s},
        {u"fanLv4Name"_s, u"다이아"_s},
        {u"fanLv5Name"_s, u"VIP"_s},
        {u"purchaseItemArray"_s, QVariantMap{{u"entUnlimit"_s, item(account.fullRoomTicket)},
                                             {u"listUp"_s, item(account.listUp)},
                                             {u"specialHeart"_s, item(account.specialHeart)}}},
        {u"bookmarkArray"_s, bookmarks(account)},
    };
}

// Keeps the order of the account's own bookmarks, and lists casters whether or not they are on
// air.
QVariantList Records::bookmarks(const Account& account) const
{
    QVariantList rows;
    for (const QString& id : account.bookmarks) {
        const Account& caster = state.account(id);
        rows.append(QVariantMap{{u"toUserId"_s, caster.id},
                                {u"toUserIdx"_s, caster.idx},
                                {u"toUserNick"_s, caster.nick},
                                {u"imgProfile"_s, profileUrl(caster)},
                                {u"stationTitle"_s, u"님의 방송국"_s}});
    }
    return rows;
}

QVariantMap Records::channel(const Channel& channel) const
{
    const Account& caster = state.account(channel.casterId);
    // The title and greeting are in Base64, as base64YN says. Times are milliseconds held as
    // doubles. The total adds a fifth of the popularity to the present users: 76 users and 5200
    // popular give 1116. The channel's appServer must be a valid index into the application
    // addresses.
    QVariantMap record{
        {u"idx"_s, channel.code},
        {u"listType"_s, u"live"_s},
        {u"saveType"_s, u"rec"_s},
        {u"channelType"_s, channel.type},
        {u"isLive"_s, u"Y"_s},
        {u"base64YN"_s, u"Y"_s},
        {u"title"_s, base64(channel.title)},
        {u"titleMask"_s, base64(channel.title)},
        {u"greeting"_s, base64(caster.nick + u" 님의 방송입니다."_s)},
        {u"category"_s, channel.category},
        {u"isAdult"_s, yesNo(channel.adult)},
        {u"isPwd"_s, yesNo(!channel.password.isEmpty())},
        {u"fanChannelLevel"_s, channel.fanLevel},
        {u"needCoin"_s, channel.entryHearts},
        {u"listUp"_s, yesNo(caster.listUp)},
        {u"popular"_s, channel.popular},
        {u"userMax"_s, channel.userMax},
        {u"users"_s, channel.users},
        {u"userTotal"_s, channel.users + channel.popular / 5},
        {u"createTime"_s, double(channel.started.toMSecsSinceEpoch())},
        {u"runningTime"_s, double(channel.started.msecsTo(QDateTime::currentDateTime()))},
        {u"channelThumbURL"_s, addresses.api + u"/pictures/"_s + scene(channel) + u".png"_s},
        {u"casterIdx"_s, caster.idx},
        {u"casterId"_s, caster.id},
        {u"casterNickName"_s, caster.nick},
        {u"casterProfileURL"_s, profileUrl(caster)},
        {u"partnerCode"_s, channel.partnerCode},
        {u"casterRtmpServer"_s, addresses.media},
        {u"casterChatServer"_s, addresses.chat},
        {u"casterStream"_s, streamName(channel)},
        {u"scaleW"_s, u"16"_s},
        {u"scaleH"_s, u"9"_s},
        {u"screenType"_s, screenType(channel)},
        {u"deviceType"_s, deviceType(channel)},
        {u"serverApp"_s, addresses.app.at(channel.appServer)},
        {u"encodeH264"_s, yesNo(channel.h264)},
        {u"webPlayerUrl"_s, addresses.api + u"/pages/player?code="_s + channel.code},
    };
    // Inserting a map replaces the values of keys that exist already, so this has to follow the
    // computed fields.
    record.insert(channel.overrides);
    return record;
}

QVariantMap Records::listEntry(const Channel& channel) const
{
    // The parameter hides the method of the same name, hence the explicit this.
    QVariantMap entry = this->channel(channel);
    // The greeting is still in Base64, which would contradict the N that base64YN gets below.
    entry.remove(u"greeting"_s);
    // The thumbnail and list-up values are read from the record before the insertion, so an
    // override of channelThumbURL reaches imgThumbnail as well.
    entry.insert({{u"code"_s, channel.code},
                  {u"base64YN"_s, u"N"_s},
                  {u"title"_s, channel.title},
                  {u"titleMask"_s, channel.title},
                  {u"imgThumbnail"_s, entry.value(u"channelThumbURL"_s)},
                  {u"listupYN"_s, entry.value(u"listUp"_s)},
                  {u"viewpaviloYN"_s, u"Y"_s},
                  {u"viewselvoYN"_s, u"Y"_s},
                  {u"viewravikYN"_s, u"Y"_s}});
    // The record's overrides were applied once, but the insertion above may have replaced some,
    // such as the title. Applying them again restores them, and can also bring back a greeting.
    entry.insert(channel.overrides);
    return entry;
}

// Channel overrides do not reach this data. The fan part describes the viewer's standing with this
// caster, and both lookups go by the viewer's index, not the login id.
QVariantMap Records::watch(const Channel& channel, const Account& viewer) const
{
    const Account& caster = state.account(channel.casterId);
    const QVariantMap media{
        {u"code"_s, channel.code},
        {u"userId"_s, caster.id},
        {u"userIdx"_s, caster.idx},
        {u"server"_s, addresses.media},
        {u"serverChat"_s, addresses.chat},
        {u"storage"_s, storageName()},
        {u"codeCodec"_s, channel.code},
        {u"encodeH264"_s, yesNo(channel.h264)},
        {u"screenType"_s, screenType(channel)},
        {u"deviceType"_s, deviceType(channel)},
    };
    const QVariantMap fan{{u"fanLevel"_s, fanLevel(caster, viewer.idx)},
                          {u"toUserManagerYN"_s, yesNo(caster.managers.contains(viewer.idx))}};
    return {{u"media"_s, media}, {u"fan"_s, fan}};
}

// The result is a name that artwork() takes, and channel() builds the thumbnail address from it.
QString Records::scene(const Channel& channel) const
{
    if (channel.picture == Picture::ColourBars)
        return u"bars"_s;
    return u"thumb_%1"_s.arg(artworkOf(state.account(channel.casterId)));
}

QString Records::profileUrl(const Account& account) const
{
    return addresses.api + u"/pictures/profile_%1.png"_s.arg(artworkOf(account));
}

QVariantList Records::topGivers(const Account& caster, const QMap<QString, qint64>& hearts) const
{
    QStringList givers = hearts.keys();
    // The sort is stable and the keys come out of the map in text order, so givers with equal
    // hearts stay in that order, with "10" before "9".
    std::ranges::stable_sort(givers, std::greater{}, [&hearts](const QString& idx) { return hearts[idx]; });

    QVariantList rows;
    for (const QString& idx : std::as_const(givers)) {
        const Account* giver = state.findAccountByIdx(idx);
        // Skipped givers use up no rank: if the second of three has no account, the third is
        // ranked 2. After ten rows the rest of the loop adds nothing.
        if (!giver || hearts[idx] == 0 || rows.size() == 10)
            continue;
        rows.append(QVariantMap{{u"rank"_s, int(rows.size() + 1)},
                                {u"userIdx"_s, idx},
                                {u"userId"_s, giver->id},
                                {u"userNick"_s, giver->nick},
                                {u"fanLevel"_s, fanLevel(caster, idx)},
                                {u"score"_s, hearts[idx]}});
    }
    return rows;
}

QString yesNo(bool flag)
{
    return flag ? u"Y"_s : u"N"_s;
}

QString serverDate(const QDateTime& moment)
{
    return moment.toString(u"yyyy-MM-dd HH:mm:ss");
}

// The size before an insertion is the next key. The map itself sorts keys as text, so from eleven
// values on "10" comes before "2"; readers should look values up by key and not rely on the order.
QVariantMap keyed(const QVariantList& list)
{
    QVariantMap object;
    for (const QVariant& value : list)
        object.insert(QString::number(object.size()), value);
    return object;
}

QString storageName()
{
    return u"onair"_s;
}

// Channel 8001 gives "onair/8001".
QString streamName(const Channel& channel)
{
    return storageName() + u'/' + channel.code;
}

} // namespace pavilo::devserver
