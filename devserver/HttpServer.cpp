/*
 * Serves two ports with the same code. Bytes become requests, which are matched to a route,
 * labelled, recorded and answered by a scripted step, a picture, a page or the route itself. The
 * answer is worked out as soon as the request arrives, and only its sending can be held back. A
 * flag telling the ports apart goes along, to select the routes and the listener that counts
 * unanswered requests.
 */
#include "devserver/HttpServer.h"

#include "devserver/Pages.h"
#include "devserver/Pictures.h"
#include "devserver/api/Routes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace pavilo::devserver {

namespace {

QStringList namesOf(const Request& request)
{
    const QString action = request.param("action");
    return {request.label, request.label + u'/' + (action.isEmpty() ? u"list"_s : action)};
}

// A route takes precedence over the path. Requests that match nothing are still recorded and can
// be scripted, under "unknown".
QString labelOf(const Request& request, const api::Route* route)
{
    if (route)
        return QString::fromLatin1(route->label);
    if (request.path.startsWith(u"/pictures/"))
        return u"picture"_s;
    return request.path.startsWith(u"/pages/") ? u"page"_s : u"unknown"_s;
}

// A document cannot hold a scalar, and a scripted answer may be one.
QByteArray toJson(const QVariant& value)
{
    // The value is wrapped in an array and the brackets are cut off again: 5 becomes "[5]" and
    // then "5".
    return QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

} // namespace

HttpServer::HttpServer(Records records, const Rewrite& rewrite)
    : m_records(records)
    , m_rewrite(rewrite)
    , m_environment([this](QTcpSocket* socket) { accept(socket, true); })
    , m_api([this](QTcpSocket* socket) { accept(socket, false); })
{
}

QList<Request> HttpServer::requests(const QString& name) const
{
    QList<Request> found;
    for (const Request& request : m_requests) {
        if (name.isEmpty() || namesOf(request).contains(name))
            found.append(request);
    }
    return found;
}

Request HttpServer::last(const QString& name) const
{
    const QList<Request> found = requests(name);
    // With nothing found the index is -1, for which value() returns a default Request.
    return found.value(found.size() - 1);
}

void HttpServer::refuseNext(const QString& name, const QString& message, const QVariantMap& detail)
{
    QVariantMap refusal = api::refused(message);
    refusal.insert(u"return"_s, detail);
    answerNext(name, refusal);
}

void HttpServer::rawNext(const QString& name, const QByteArray& body, int status)
{
    add({.name = name, .answer = body, .rawStatus = status});
}

void HttpServer::accept(QTcpSocket* socket, bool environment)
{
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, environment] {
        // One signal may bring several requests, or only part of one. The loop also ends when
        // serve() closes the socket for a dropped step.
        while (socket->isOpen()) {
            auto request = readRequest(*socket);
            if (!request)
                break;
            serve(socket, std::move(*request), environment);
        }
    });
}

void HttpServer::serve(QTcpSocket* socket, Request request, bool environment)
{
    const api::Route* route = api::findRoute(request, environment);
    request.label = labelOf(request, route);
    if (m_recording)
        m_requests.append(request);

    Listener& listener = environment ? m_environment : m_api;
    // The count goes down again in the lambda below, so a connection whose answer is held does not
    // pass for idle.
    listener.requestTaken(socket);
    Step step = take(namesOf(request));
    // respond() runs here, while the lambda is made. The request therefore takes effect at once,
    // even if its answer is held or dropped. The socket may be deleted before a held answer is
    // released, hence the QPointer.
    const auto send = [&listener, socket = QPointer(socket), bytes = respond(request, route, step).toBytes()] {
        if (!socket)
            return;
        listener.requestAnswered(socket);
        if (socket->state() == QAbstractSocket::ConnectedState)
            socket->write(bytes);
    };
    if (step.drop)
        socket->close();
    else if (step.hold)
        step.hold->keep(send);
    else
        send();
}

Response HttpServer::respond(const Request& request, const api::Route* route, const Step& step)
{
    // A raw answer leaves before the route, the edit and the rewrite, so its body goes out byte
    // for byte. A status of 0 means that the step is not raw.
    if (step.rawStatus)
        return {.status = step.rawStatus, .body = step.answer->toByteArray()};
    if (request.label == u"picture")
        return picture(request);
    if (request.label == u"page")
        return page(request, m_records.state);
    if (!route)
        return {.status = 404};
    // During maintenance the environment's routes still answer, as do the pictures and pages
    // handled above.
    if (m_records.state.maintenance && !route->onEnvironment)
        return {.status = 503};

    QVariant value = answer(request, *route, step);
    // The step's edit comes first, so the rewrite sees the value as edited.
    if (step.edit)
        step.edit(value);
    if (m_rewrite)
        m_rewrite(request.label, value);
    return {.body = toJson(value)};
}

QVariant HttpServer::answer(const Request& request, const api::Route& route, const Step& step)
{
    State& state = m_records.state;
    const auto session = state.sessions.resume(request.field(u"sessKey"_s));
    // A scripted answer replaces the route's run, so the route changes nothing in the state.
    const QVariant value = step.answer ? *step.answer : api::run(route, {request, state, m_records, *session});

    QVariantMap envelope = value.toMap();
    // Only a map with "successYN" counts as an envelope. Lists and scalars convert to an empty map
    // and are returned untouched, and a key already present is kept.
    if (!envelope.contains(u"successYN"_s) || envelope.contains(u"sessKey"_s))
        return value;
    envelope.insert(u"sessKey"_s, state.sessions.issueKey(session));
    return envelope;
}

} // namespace pavilo::devserver
