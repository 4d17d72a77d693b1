/*
 * Decides who may enter a broadcast and moves hearts between accounts. dealLive finds the channel,
 * turns its own caster away and passes on to watch, sponsor or recommend; gift needs no channel.
 * The checks return a refusal or nothing, and come before transfer, which checks nothing itself.
 * Watching takes no hearts: a viewer who is asked for a fee pays through sponsor, which raises the
 * tallies that checkEntryFee reads on the next watch.
 */
#include "devserver/api/Routes.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace pavilo::devserver::api {

namespace {

using Refusal = std::optional<QVariantMap>;

/// The rules that no payment lifts.
Refusal checkAccess(const Account& viewer, const Channel& channel)
{
    if (channel.banned.contains(viewer.idx))
        return refused(u"강제 퇴장된 방송에는 다시 입장할 수 없습니다."_s, "block");
    if (channel.adult && !viewer.adult)
        return refused(u"성인 인증 후 시청할 수 있습니다."_s, "needAdult");
    if (!channel.password.isEmpty() && !channel.unlocked.contains(viewer.idx))
        return refused(u"비밀번호가 필요한 방송입니다."_s, "needPw");
    return std::nullopt;
}

Refusal checkAmount(const Account& giver, qint64 hearts)
{
    // Text that is no number arrives as 0 and ends here. The lower bound also keeps a negative
    // amount from adding hearts to the giver.
    if (hearts < 1)
        return refused(u"하트 개수가 올바르지 않습니다."_s, "wrongCoin");
    if (hearts > giver.hearts)
        return refused(u"보유한 하트가 부족합니다.\n하트를 충전하시겠습니까?"_s, "needCoinPurchase");
    return std::nullopt;
}

Refusal checkEntryFee(const Account& viewer, const Account& caster, const Channel& channel)
{
    // The sponsor tally belongs to this channel, so a fee paid holds for one broadcast, whereas
    // the caster's fans total lasts across broadcasts.
    if (channel.type == u"charged" && channel.sponsors.value(viewer.idx) < channel.entryHearts) {
        const QVariantMap media{{u"onAirCoin"_s, channel.entryHearts}};
        // The refusal from checkAmount wins, so a viewer who is short of hearts is told to buy
        // some instead of being offered the entry.
        return checkAmount(viewer, channel.entryHearts)
            .value_or(refused(u"유료 방송입니다.\n하트 %1개를 내고 입장하시겠습니까?"_s.arg(channel.entryHearts),
                              "needCoin", {{u"media"_s, media}}));
    }
    // Level 2 needs 100 hearts, so a viewer who has given 40 misses 60.
    const qint64 missing = heartsForFanLevel(channel.fanLevel) - caster.fans.value(viewer.idx);
    if (channel.type == u"fan" && missing > 0 && !caster.managers.contains(viewer.idx)) {
        return checkAmount(viewer, missing)
            .value_or(refused(u"팬클럽 방송입니다.\n하트 %1개를 후원하고 입장하시겠습니까?"_s.arg(missing), "needFan",
                              {{u"coin"_s, missing}}));
    }
    return std::nullopt;
}

QVariantMap watch(const Context& context, Channel& channel)
{
    const Account& viewer = context.user();
    const QString password = context.request.param("password");
    // The unlock outlasts this request, because sponsor reads no password and relies on it. For
    // all but admins each watch decides anew: a missing or wrong password takes an earlier unlock
    // back. On a channel without a password an empty one matches.
    if (viewer.admin || password == channel.password)
        channel.unlocked.insert(viewer.idx);
    else
        channel.unlocked.remove(viewer.idx);
    // An admin skips the ban, the age check, the user limit and the fee.
    if (viewer.admin)
        return accepted(context.records.watch(channel, viewer));

    // An empty password is left to checkAccess, which asks for one. A wrong one must be caught
    // here, or it would get that same answer.
    if (!channel.password.isEmpty() && !password.isEmpty() && password != channel.password)
        return refused(u"비밀번호가 일치하지 않습니다."_s, "wrongPw");
    if (const Refusal refusal = checkAccess(viewer, channel))
        return *refusal;
    // With 300 of 300 users in, a full-room ticket still admits, except to a direct broadcast.
    if (channel.users >= channel.userMax && (!viewer.fullRoomTicket || channel.type == u"direct"))
        return refused(u"정원이 가득 찬 방송입니다."_s);
    // The argument of value_or is evaluated in any case, so the watch record is built even for a
    // refused viewer.
    return checkEntryFee(viewer, context.state.account(channel.casterId), channel)
        .value_or(accepted(context.records.watch(channel, viewer)));
}

QVariantMap sponsor(const Context& context, Channel& channel)
{
    Account& viewer = context.user();
    const qint64 hearts = context.request.param("coin").toLongLong();
    if (const Refusal refusal = checkAccess(viewer, channel))
        return *refusal;
    if (const Refusal refusal = checkAmount(viewer, hearts))
        return *refusal;

    const Deal deal = context.state.transfer(viewer, context.state.account(channel.casterId), hearts, &channel);
    QVariantMap data = context.records.watch(channel, viewer);
    data.insert(u"deal"_s, QVariantMap{{u"idx"_s, deal.idx},
                                       {u"userIdx"_s, viewer.idx},
                                       {u"coin"_s, hearts},
                                       {u"sponType"_s, deal.sponType}});
    return accepted(data);
}

QVariantMap recommend(const Context& context, Channel& channel)
{
    if (channel.recommenders.contains(context.user().idx))
        return refused(u"이미 추천한 방송입니다."_s);
    channel.recommenders.insert(context.user().idx);
    ++channel.recommendations;
    return accepted(context.records.watch(channel, context.user()));
}

} // namespace

QVariantMap dealLive(const Context& context)
{
    Channel* channel = context.state.findChannel(context.request.param("mediaCode"));
    if (!channel)
        return notOnAir();
    if (channel->casterId == context.session.userId)
        return refused(u"본인의 방송에서는 이용할 수 없습니다."_s);
    if (context.action() == u"watch")
        return watch(context, *channel);
    if (context.action() == u"spon")
        return sponsor(context, *channel);
    return context.action() == u"recom" ? recommend(context, *channel) : unknownAction();
}

QVariantMap gift(const Context& context)
{
    Account* receiver = context.state.findAccountByIdx(context.request.param("toUserIdx"));
    const qint64 hearts = context.request.param("coin").toLongLong();
    if (!receiver)
        return refused(u"존재하지 않는 회원입니다."_s, "wrongId");
    if (const Refusal refusal = checkAmount(context.user(), hearts))
        return *refusal;
    // Without a channel the hearts count for the receiver's fan level but for no channel's
    // sponsors.
    context.state.transfer(context.user(), *receiver, hearts);
    return accepted();
}

QVariantMap checkValidDeal(const Context& context)
{
    const Request& request = context.request;
    const Deal* deal = context.state.findDeal(request.param("dealIdx"));
    // All the parts must match: a deal of 100 hearts claimed as 1000 is refused, and so is one
    // made to another caster.
    const bool genuine = deal && deal->fromId == request.param("fromUserId") && deal->toId == context.session.userId
                         && deal->hearts == request.param("coin").toLongLong();
    if (genuine)
        return accepted();

    // The caster's client bans whom the refusal names. The chat server marks each line with its sender's login, so
    // that is who claimed the deal, whether or not there ever was one.
    QVariantMap refusal = refused(u"확인되지 않은 후원입니다."_s);
    if (const Account* sender = context.state.findAccount(request.param("fromUserId")))
        refusal.insert(u"data"_s, QVariantMap{{u"id"_s, sender->id}, {u"idx"_s, sender->idx}});
    return refusal;
}

} // namespace pavilo::devserver::api
