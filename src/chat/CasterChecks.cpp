/*
 * Runs the checks and announcements of a broadcast in response to signals from the visit's roster
 * and feed. Entering fans are checked against the channel's level and announced, while heart lines
 * and newly appointed managers are put to the server. Kicking is only requested by signal here; a
 * rejected manager is changed directly in the roster.
 */
#include "chat/CasterChecks.h"

#include "chat/Chatting.h"
#include "model/Value.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/Services.h"

using namespace Qt::StringLiterals;

namespace pavilo {

CasterChecks::CasterChecks(Services& services, Chatting& visit)
    : m_services(services)
    , m_visit(visit)
{
    connect(&visit.roster(), &ChatRoster::fanEntered, this, &CasterChecks::checkChatUser);
    connect(&visit.roster(), &ChatRoster::managerAppointed, this, &CasterChecks::checkValidManager);
    connect(&visit.feed(), &ChatFeed::heartLineToCheck, this, &CasterChecks::checkValidDeal);
}

void CasterChecks::checkChatUser(const ChatUser& user)
{
    const ChannelInfo& channel = m_visit.channel();
    // A user whose permission is unset is let through. On a "fan" channel of level 5, a permission
    // of 3 asks for a kick-out and 5 does not.
    if (channel.channelType == u"fan" && user.permission && *user.permission < channel.fanChannelLevel)
        emit kickoutRequested(user, KickType::BugBan, u"부정접속으로 강퇴 되었습니다."_s);
    announce(user);
}

void CasterChecks::announce(const ChatUser& user)
{
    const QVariant& ranking = m_services.holders.fan_ranking_data;
    const QVariantList fans = value::list(ranking);
    // A ranking that comes as an object may leave its first place vacant.
    const bool hasKing = value::map(ranking).isEmpty() || value::isPresent(value::at(ranking, "0"));
    bool ranked = false;
    for (qsizetype place = 0; place < fans.size(); ++place) {
        // Without the test for an empty idx, such a user could match an entry that has no userIdx.
        if (!user.idx.isEmpty() && value::text(value::at(fans[place], "userIdx")) == user.idx) {
            // If the ranking is an object with keys "1" and "2" but no "0", the first entry of the
            // list is not the king and is announced as hotFan.
            m_visit.infoCasterMessage(place == 0 && hasKing ? u"kingFan"_s : u"hotFan"_s, user);
            ranked = true;
        }
    }
    // Only for users outside the ranking, so a ranked VIP is not announced twice. An unset
    // permission never equals VipLevel.
    if (!ranked && user.permission == VipLevel)
        m_visit.infoCasterMessage(u"vipIn"_s, user);
    // Independent of the ranking above: an award winner gets this line in addition.
    if (std::ranges::count(m_services.holders.event_ranking_data.awardFan, user.id, &EventRanking::Entry::userId) > 0)
        m_visit.infoCasterMessage(u"rankerIn"_s, user);
}

void CasterChecks::checkValidDeal(const ChatLine& line)
{
    Fields fields = m_services.api.returnCommonParams();
    fields.add("param[fromUserId]", line.user.id)
        .add("param[fromUserIdx]", line.user.idx)
        .add("param[dealIdx]", line.dealIdx)
        .add("param[coin]", line.pay)
        .add("param[sphYN]", line.sphYN);
    // The line is captured by copy, because the answer comes after this method has returned. Only
    // an accepted deal is passed on as verified.
    m_services.api.sendUnstored(Label::CheckValidDeal, fields, this, [this, line](const Answer& answer) {
        if (answer.accepted())
            return emit heartLineVerified(line);

        // Without a culprit, the refusal was of our request and not of the deal.
        ChatUser forger = ChatUser::from(answer.data);
        if (forger.id.isEmpty())
            return;
        // The kick-out needs an idx, so one missing from the answer is looked up in the roster by
        // id.
        if (forger.idx.isEmpty())
            forger.idx = m_visit.roster().user(forger.id).idx;
        emit kickoutRequested(forger, KickType::HeartBan, u"부정사용으로 강퇴 되었습니다."_s);
    });
}

void CasterChecks::checkValidManager(const ChatUser& user)
{
    m_services.api.sendUnstored(Label::CheckValidManager,
                                m_services.api.returnCommonParams().add("param[userIdx]", user.idx), this,
                                [this, id = user.id](const Answer& answer) {
                                    // Only an explicit "N" takes the manager's role away; an
                                    // answer without a verdict leaves it in place.
                                    if (answer.successYN == u"N")
                                        m_visit.roster().writeManager(id, false);
                                });
}

} // namespace pavilo
