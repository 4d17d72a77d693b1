#pragma once

#include "devserver/Http.h"
#include "devserver/Listener.h"
#include "devserver/Records.h"
#include "devserver/Script.h"

namespace pavilo::devserver {

namespace api {
struct Route;
}

/// The environment server and the HTTP API, each on a port of its own.
///
/// Requests are named by the client's label ("login"), or by label and action ("dealLive/spon"); a "mediaLive"
/// without an action is "mediaLive/list". The environment request is "env" and its GET "probe". An envelope given to
/// answerNext() gets a valid "sessKey" unless it has one.
class HttpServer : public Script {
public:
    HttpServer(Records records, const Rewrite& rewrite);

    /// What was received, oldest first; without a name, everything.
    QList<Request> requests(const QString& name = {}) const;
    int count(const QString& name) const { return int(requests(name).size()); }
    /// An empty request when there was none.
    Request last(const QString& name) const;
    void forgetRequests() { m_requests.clear(); }
    void setRecording(bool on) { m_recording = on; }

    /// Answers "N"; \a detail becomes the envelope's "return".
    void refuseNext(const QString& name, const QString& message, const QVariantMap& detail = {});
    /// Answers with any body and status; the request has no effect.
    void rawNext(const QString& name, const QByteArray& body, int status = 200);

    Listener& environmentListener() { return m_environment; }
    Listener& apiListener() { return m_api; }

private:
    void accept(QTcpSocket* socket, bool environment);
    void serve(QTcpSocket* socket, Request request, bool environment);
    Response respond(const Request& request, const api::Route* route, const Step& step);
    QVariant answer(const Request& request, const api::Route& route, const Step& step);

    Records m_records;
    const Rewrite& m_rewrite;
    QList<Request> m_requests;
    bool m_recording = true;
    Listener m_environment;
    Listener m_api;
};

} // namespace pavilo::devserver
