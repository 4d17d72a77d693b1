/*
 * Declares what the handlers share: the Context they read, the Route that describes them and the
 * functions that build their envelopes. The Route from findRoute() goes into run() together with a
 * Context, and the handler's envelope comes back. Handlers have one signature, so that they all
 * fit the same table.
 */
#pragma once

#include "devserver/Addresses.h"
#include "devserver/Http.h"
#include "devserver/Records.h"
#include "devserver/State.h"

/// The requests of the environment server and the HTTP API: one function each, from request to envelope.
namespace pavilo::devserver::api {

// Holds references only, so it must not outlive the request, the session or the state. A const
// Context still lets a handler change the state and the session, as login() does.
struct Context {
    const Request& request;
    State& state;
    const Records& records;
    Session& session;

    /// Only for a route that needs a login.
    Account& user() const { return state.account(session.userId); }
    QString action() const { return request.param("action"); }
};

// The table fills most entries by position, so the order of the fields matters. A new one belongs
// at the end, with a default, or the existing entries change their meaning.
struct Route {
    const char* label;
    const char* path;
    QVariantMap (*handler)(const Context&);
    bool needsLogin = false;
    bool onEnvironment = false;
    const char* method = "POST";
};

// Null if no route fits the path, the method and the kind of server.
const Route* findRoute(const Request& request, bool onEnvironment);
QVariantMap run(const Route& route, const Context& context);

/// \a member is "data", "array" or "object".
QVariantMap accepted(const QVariant& payload = {}, const char* member = "data");
QVariantMap confirmed(const QString& message);
// The detail arrives under "return", with the code added to it.
QVariantMap refused(const QString& message, const char* code = "fail", QVariantMap detail = {});
QVariantMap needLogin();
QVariantMap unknownAction();
QVariantMap notOnAir();

// StartUp.cpp
QVariantMap environment(const Context& context);
QVariantMap probe(const Context& context);
QVariantMap partnerInfo(const Context& context);
QVariantMap denied(const Context& context);
QVariantMap banner(const Context& context);
QVariantMap link(const Context& context);
QVariantMap setAppToken(const Context& context);

// Users.cpp
QVariantMap login(const Context& context);
QVariantMap logout(const Context& context);
QVariantMap info(const Context& context);
// Serves two routes, the proof of identity and the proof of age, and tells sending from checking
// by the action.
QVariantMap verifyPhone(const Context& context);
QVariantMap bookmark(const Context& context);

// Broadcasts.cpp
QVariantMap mediaList(const Context& context);
QVariantMap mediaLive(const Context& context);
QVariantMap mediaInfo(const Context& context);
QVariantMap repository(const Context& context);

// Deals.cpp
QVariantMap dealLive(const Context& context);
QVariantMap gift(const Context& context);
QVariantMap checkValidDeal(const Context& context);

// Moderation.cpp
QVariantMap manager(const Context& context);
QVariantMap checkValidManager(const Context& context);
QVariantMap block(const Context& context);
QVariantMap police(const Context& context);

// Rankings.cpp
QVariantMap eventRanking(const Context& context);
QVariantMap realTimeRanking(const Context& context);
QVariantMap fanRanking(const Context& context);
QVariantMap sponsorRanking(const Context& context);
QVariantMap casterRanking(const Context& context);

} // namespace pavilo::devserver::api
