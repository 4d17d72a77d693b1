/*
 * Asks the service API to start a live broadcast and later to end it, with m_phase deciding what
 * each answer means. A start accepted while the phase is still Starting puts the room on air and
 * registers the channel. One accepted after the phase has moved on, or after the object has gone,
 * is met at once with an end request. For that reason the start's callbacks hang on the API
 * service and hold only a QPointer to this object.
 */
#include "room/CasterBroadcast.h"

#include "model/GlobalVars.h"
#include "model/Value.h"
#include "room/CloseMessage.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/AppService.h"
#include "services/GlobalFunctions.h"
#include "services/Services.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {

namespace {

Fields startFields(const Services& services, const ChannelInfo& record)
{
    const APIManager& holders = services.holders;
    return services.api.returnCommonParams()
        .add("param[action]", u"start"_s)
        .add("param[set][onAirType]", u"live"_s)
        .add("param[set][title]", record.title)
        .add("param[set][desc]", record.greeting)
        .add("param[set][category]", record.category)
        .add("param[set][typeCast]", record.channelType)
        .add("param[set][typeSave]", u"rec"_s)
        .add("param[set][onAirCoin]", record.needCoin)
        .add("param[set][fanLevel]", record.fanChannelLevel)
        .add("param[set][adultYN]", record.isAdult)
        .add("param[set][passwordYN]", record.isPwd)
        .add("param[set][password]", record.password)
        .add("param[set][watchLimit]", record.userMax)
        .add("param[set][chating]", holders.repository_data ? holders.repository_data->chatServerName : QString())
        .add("param[set][screenType]", services.vars.screen_type)
        .add("param[set][channel]", holders.connect_app_url);
}

QString member(const Answer& answer, const char* name)
{
    return value::text(value::at(answer.data, name));
}

// Usually answered after the room has gone.
void sendEnd(Services& services, const QString& code)
{
    const Fields fields =
        services.api.returnCommonParams().add("param[action]", u"end"_s).add("param[where][code]", code);
    // The service is the context and the lambda captures no CasterBroadcast, so the answer is
    // handled even when the object that asked no longer exists.
    services.api.send(Label::MediaLive, fields, &services.api, [&services, code](const Answer& answer) {
        // The record is cleared only while it still describes this broadcast: if "12" was ended
        // and "15" has been entered since, the record of "15" stays.
        std::optional<ChannelInfo>& room = services.holders.channel_now_data;
        if (answer.accepted() && room && room->idx == code)
            room.reset();
        else if (answer && !answer.accepted() && !services.functions.isEnding())
            services.popups.alert(answer.message);
    });
}

} // namespace

CasterBroadcast::CasterBroadcast(Services& services)
    : m_services(services)
{
}

void CasterBroadcast::broadcastRequestAPI(const ChannelInfo& record)
{
    // Over blocks a start as well, so neither a refusal nor an end request can be followed by a
    // new attempt on this object.
    if (m_phase != Phase::Idle)
        return;
    m_phase = Phase::Starting;

    const QPointer<CasterBroadcast> self(this);
    const auto onResult = [self, record, &services = m_services](const Answer& answer) {
        if (self && self->isStarting())
            self->broadcastRequestSuccessHandler(answer, record);
        else if (answer.accepted())
            sendEnd(services, member(answer, "code"));
    };
    // A fault while Starting leads back to Idle and allows another attempt; after an end request
    // the phase stays Over.
    const auto onFault = [self] {
        if (self && self->isStarting())
            self->m_phase = Phase::Idle;
    };
    m_services.api.send(Label::MediaLive, startFields(m_services, record), &m_services.api, onResult, onFault);
}

// The record is taken by value because the code, server and stream are filled in here before it is
// passed on.
void CasterBroadcast::broadcastRequestSuccessHandler(const Answer& answer, ChannelInfo record)
{
    if (!answer.accepted()) {
        m_phase = Phase::Over;
        emit refused(answer ? answer.message : closeMessage(CloseType::PublishFailedClose));
        return;
    }

    // Phase and code are set before accepted() goes out, so a receiver that ends the broadcast
    // from its slot finds OnAir and the right code.
    m_phase = Phase::OnAir;
    m_code = member(answer, "code");
    record.idx = m_code;
    record.casterRtmpServer = member(answer, "server");
    // Storage "live/a" with code "77" gives the stream "live/a/77".
    record.casterStream = member(answer, "storage") + u'/' + m_code;
    m_services.appService.createChannel(record);
    emit accepted(record);
}

void CasterBroadcast::requestBroadcastEndAPI()
{
    // Over is set whatever the phase was, so a second call sends nothing. From Starting nothing is
    // sent here either; the changed phase makes onResult end the broadcast if the start is
    // accepted.
    if (std::exchange(m_phase, Phase::Over) == Phase::OnAir)
        sendEnd(m_services, m_code);
}

} // namespace pavilo
