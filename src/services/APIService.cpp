// The session key rolls here: returnCommonParams() puts the key of the last stored answer on each request, and
// deliver() stores each answer to send() as `common_data`, even when its page has gone, so the next request carries
// that answer's key. Answers to sendUnstored() leave the key alone.
#include "services/APIService.h"

#include "model/Config.h"
#include "model/GlobalVars.h"
#include "model/Value.h"
#include "services/APIManager.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo {

APIService::APIService(const Config& config, const GlobalVars& vars, APIManager& holders, Clock& clock)
    : m_config(config)
    , m_vars(vars)
    , m_holders(holders)
    , m_http(clock)
    , m_lastRequestsLimit(
          clock, [this] { finished(); }, Clock::Purpose::Deadline)
{
}

Fields APIService::returnCommonParams() const
{
    // The key goes along only while `common_data` holds an answer; before that a request carries
    // just the three device fields. Callers chain their own fields onto the returned copy.
    Fields fields;
    if (m_holders.common_data)
        fields.add("sessKey", m_holders.sessKey());
    fields.add("device[type]", m_vars.DEVICE_TYPE);
    fields.add("device[version]", m_vars.DEVICE_VERSION);
    fields.add("device[token]", m_vars.DEVICE_TOKEN);
    return fields;
}

void APIService::send(Label label, const Fields& fields, QObject* context, ResultHandler onResult, FaultHandler onFault)
{
    post({label, true, context, std::move(onResult), std::move(onFault)}, fields);
}

void APIService::sendUnstored(Label label, const Fields& fields, QObject* context, ResultHandler onResult,
                              FaultHandler onFault)
{
    post({label, false, context, std::move(onResult), std::move(onFault)}, fields);
}

void APIService::finish(const std::function<void()>& sendLast, std::function<void()> done)
{
    // The flag is up only while sendLast() runs, so post() counts what is sent directly inside it.
    // A request that sendLast() leaves to a later event is not waited for.
    m_collectingLast = true;
    sendLast();
    m_collectingLast = false;

    m_onFinished = std::move(done);
    // With nothing sent, `done` runs before finish() returns. Otherwise the last ending request or
    // the one second limit runs it, whichever comes first.
    if (m_lastRequests == 0)
        finished();
    else
        m_lastRequestsLimit.start(1s);
}

QUrl APIService::ENV_SERVER_URL() const
{
    return QUrl(m_config.ENV_URL + u"env/"_s);
}

QUrl APIService::webServerURL(Label label) const
{
    // The partner info comes from the environment server, so it does not need `version_data`; the
    // other labels do, and must wait until that is filled.
    const QString& base = label == Label::GetAdbrixPartnerInfo ? m_config.ENV_URL : m_holders.version_data.serverApi;
    return QUrl(base + pathOf(label));
}

void APIService::post(const Request& request, const Fields& fields)
{
    // Read now and captured by value, because finish() has lowered the flag by the time an answer
    // arrives. Two last requests take the count to 2; their ends take it to 1 and then 0, which
    // calls finished(), after deliver() has run the handlers.
    const bool last = m_collectingLast;
    m_lastRequests += last;

    const auto handler = [this, request, last](const HttpClient::Response& response) {
        deliver(request, response);
        if (last && --m_lastRequests == 0)
            finished();
    };
    m_http.post(webServerURL(request.label), fields.encoded(), this, handler,
                changesSomething(request.label) ? HttpClient::Delivery::AtMostOnce : HttpClient::Delivery::Normal);
}

void APIService::deliver(const Request& request, const HttpClient::Response& response)
{
    // A fault stores nothing, so the next request repeats the present key. The caller hears of it
    // before the probe starts.
    if (response.fault) {
        if (request.context && request.onFault)
            request.onFault();
        return dbServerConnectChk();
    }

    const Answer answer = Answer::parsingJSON(response.body);
    // Stored before the handler runs, so that a request or a link update made there already uses
    // the new key. Text that is no answer leaves the old key in place.
    if (answer && request.stored)
        m_holders.common_data = answer;
    if (request.context && request.onResult)
        request.onResult(answer);
}

void APIService::dbServerConnectChk()
{
    // A room polls more often than a probe times out, so starting afresh on each fault would never give a verdict.
    if (std::exchange(m_probing, true))
        return;
    m_http.get(ENV_SERVER_URL(), this, [this](const HttpClient::Response& response) {
        m_probing = false;
        if (response.status == 0)
            emit fatalStatus(FatalStatus::NoInternet);
        if (response.status == 200 || response.fault)
            emit fatalStatus(FatalStatus::BadConnection);

        const int result = value::toInt(value::at(QJsonDocument::fromJson(response.body).toVariant(), "result"));
        // Checked before the cast, since only 1 to 6 name a status; a missing `result` must not
        // become one.
        if (result >= static_cast<int>(FatalStatus::RegularMaintenance)
            && result <= static_cast<int>(FatalStatus::NoInternet))
            emit fatalStatus(static_cast<FatalStatus>(result));
    });
}

void APIService::finished()
{
    // Emptying m_onFinished first makes `done` run once: a last request that ends after the limit
    // finds nothing left to call.
    m_lastRequestsLimit.stop();
    if (const auto done = std::exchange(m_onFinished, nullptr))
        done();
}

} // namespace pavilo
