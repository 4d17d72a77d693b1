/*
 * Builds the parameters for acting against a user of the open room. Kicks and mutes share one
 * request and differ in its type and message, so both go through blockFields().
 */
#include "chat/BlockRequest.h"

#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/Services.h"

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

Fields blockFields(const Services& services, const QString& userIdx, const QString& type, const QString& message)
{
    // The room may be absent; mediaCode is then sent empty instead of reading through nothing.
    const auto& room = services.holders.channel_now_data;
    return services.api.returnCommonParams()
        .add("param[action]", u"write"_s)
        .add("param[set][mediaCode]", room ? room->idx : QString())
        .add("param[set][type]", type)
        .add("param[set][toUserIdx]", userIdx)
        .add("param[set][expDay]", qint64{0})
        .add("param[set][message]", message)
        .add("param[set][memoAdmin]", QString());
}

} // namespace

Fields kickFields(const Services& services, const QString& userIdx, KickType type, const QString& message)
{
    // Any kind other than BugBan and HeartBan is sent as a plain "ban".
    const QString name = type == KickType::BugBan ? u"bugban"_s : type == KickType::HeartBan ? u"heartban"_s : u"ban"_s;
    return blockFields(services, userIdx, name, message);
}

Fields muteFields(const Services& services, const QString& userIdx)
{
    return blockFields(services, userIdx, u"mute5"_s, u"말 벙어리가 되셨습니다."_s);
}

} // namespace pavilo
