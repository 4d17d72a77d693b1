#pragma once

#include "model/Answer.h"
#include "platform/Timer.h"
#include "services/FatalStatus.h"
#include "services/Fields.h"
#include "services/HttpClient.h"
#include "services/Label.h"

#include <QObject>
#include <QPointer>

namespace pavilo {

class APIManager;
struct Config;
struct GlobalVars;

/// Sends the requests of the HTTP API. After a transport fault it probes the environment server, whose state nearly
/// always ends the application.
class APIService : public QObject {
    Q_OBJECT

public:
    /// Also called, with an answer that converts to false, when the server's text is not an answer.
    using ResultHandler = std::function<void(const Answer& answer)>;
    using FaultHandler = std::function<void()>;

    APIService(const Config& config, const GlobalVars& vars, APIManager& holders, Clock& clock);

    /// The session key and the device's identity, to which a request adds its own fields.
    Fields returnCommonParams() const;

    /// Runs one of the two handlers, later, if the context still lives. The answer is stored as `common_data` first,
    /// whether it lives or not; a handler that must update other holders after its page has gone takes this service
    /// as its context. A request that changes something reaches the server at most once.
    void send(Label label, const Fields& fields, QObject* context, ResultHandler onResult, FaultHandler onFault = {});
    /// The same, but the answer is not stored and its session key not taken.
    void sendUnstored(Label label, const Fields& fields, QObject* context, ResultHandler onResult,
                      FaultHandler onFault = {});

    /// Runs `sendLast`, and then `done` once the requests that it sent have ended or have had their moment.
    void finish(const std::function<void()>& sendLast, std::function<void()> done);

    QUrl ENV_SERVER_URL() const;
    HttpClient& http() { return m_http; }

signals:
    void fatalStatus(pavilo::FatalStatus status);

private:
    struct Request {
        Label label;
        bool stored;
        QPointer<QObject> context;
        ResultHandler onResult;
        FaultHandler onFault;
    };

    QUrl webServerURL(Label label) const;
    void post(const Request& request, const Fields& fields);
    void deliver(const Request& request, const HttpClient::Response& response);
    void dbServerConnectChk();
    void finished();

    const Config& m_config;
    const GlobalVars& m_vars;
    APIManager& m_holders;
    HttpClient m_http;
    bool m_probing = false;

    bool m_collectingLast = false;
    int m_lastRequests = 0;
    Timer m_lastRequestsLimit;
    std::function<void()> m_onFinished;
};

} // namespace pavilo
