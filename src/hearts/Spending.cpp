#include "hearts/Spending.h"

#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

void storeSponAnswer(APIManager& holders, const QString& mediaCode, const Answer& answer)
{
    // The holders describe the open room and the user's rights in it, so an answer from an earlier one stays out.
    if (!answer || !holders.channel_now_data || holders.channel_now_data->idx != mediaCode)
        return;
    holders.live_watch_return = WatchReturn::from(answer.returned);
    if (answer.accepted())
        holders.live_watch_data = WatchData::from(answer.data);
}

} // namespace

void spendHearts(Services& services, const Receiver& receiver, qint64 amount,
                 std::function<void(const Answer&)> onAnswer, std::function<void()> onFault)
{
    APIService& api = services.api;
    Fields fields = api.returnCommonParams();
    if (receiver.kind == Receiver::Kind::Gift) {
        fields.add("param[toUserIdx]", receiver.idx).add("param[coin]", amount);
        return api.send(Label::Gift, fields, &api, std::move(onAnswer), std::move(onFault));
    }

    fields.add("param[action]", u"spon"_s).add("param[mediaCode]", receiver.idx).add("param[coin]", amount);
    const auto answered = [&holders = services.holders, receiver, onAnswer](const Answer& answer) {
        storeSponAnswer(holders, receiver.idx, answer);
        onAnswer(answer);
    };
    api.send(Label::DealLive, fields, &api, answered, std::move(onFault));
}

void acceptedLate(Services& services, Receiver::Kind kind, const Answer& answer)
{
    // A gift is told in the words of the page that offers it; a broadcast's deal in the server's, if it has any.
    const bool serversWords = kind == Receiver::Kind::Spon && !answer.message.isEmpty();
    services.popups.tell(serversWords ? answer.message : messages::heartsGiven);
}

} // namespace pavilo
