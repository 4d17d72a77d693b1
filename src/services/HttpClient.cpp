#include "services/HttpClient.h"

#include "platform/Clock.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo {
namespace {

constexpr auto timeLimit = 15s;
constexpr int maxRedirects = 5;

/// A body that cannot be rewound. Qt sends a POST again when the server closes the connection without answering,
/// unless it cannot read the body a second time.
class OneWayBody : public QIODevice {
public:
    OneWayBody(const QByteArray& bytes, QObject* parent)
        : QIODevice(parent)
        , m_unread(bytes)
    {
        open(ReadOnly);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_unread.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 capacity) override
    {
        if (m_unread.isEmpty())
            return -1;
        const qint64 count = std::min<qint64>(capacity, m_unread.size());
        std::copy_n(m_unread.constData(), count, data);
        m_unread.remove(0, count);
        return count;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_unread;
};

// The form holds the session key, and sometimes a password.
bool isSafeRedirect(const QUrl& from, const QUrl& to)
{
    return to.host() == from.host() && (to.scheme() == u"https" || to.scheme() == from.scheme());
}

// Qt tidies a path that begins with "//" down to one slash. Behind "/." both reach the server.
QUrl keepingDoubledSlash(QUrl url)
{
    if (const QString path = url.path(QUrl::FullyEncoded); path.startsWith(u"//"))
        url.setPath(u"/."_s + path, QUrl::TolerantMode);
    return url;
}

} // namespace

HttpClient::HttpClient(Clock& clock)
    : m_clock(clock)
    , m_network(new QNetworkAccessManager(this))
{
}

void HttpClient::get(const QUrl& url, QObject* context, Handler handler)
{
    start({url, std::nullopt, Delivery::Normal, context, std::move(handler)});
}

void HttpClient::post(const QUrl& url, const QByteArray& form, QObject* context, Handler handler, Delivery delivery)
{
    start({url, form, delivery, context, std::move(handler)});
}

void HttpClient::start(const Exchange& exchange)
{
    QNetworkReply* reply = send(exchange);
    const Clock::Id deadline = m_clock.schedule(
        timeLimit, reply, [reply] { reply->abort(); }, Clock::Purpose::Deadline);
    connect(reply, &QNetworkReply::finished, this, [this, exchange, reply, deadline] {
        m_clock.cancel(deadline);
        reply->deleteLater();
        finish(exchange, *reply);
    });
}

QNetworkReply* HttpClient::send(const Exchange& exchange)
{
    QNetworkRequest request(keepingDoubledSlash(exchange.url));
    // Redirects are followed in finish(): a reply that Qt 6.4 redirects on approval sometimes ends in an error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!exchange.form)
        return m_network->get(request);

    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    if (exchange.delivery == Delivery::Normal)
        return m_network->post(request, *exchange.form);

    request.setHeader(QNetworkRequest::ContentLengthHeader, exchange.form->size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    // A connection of its own, because an idle one that the server has closed would be taken for a fault.
    auto* network = new QNetworkAccessManager(this);
    QNetworkReply* reply = network->post(request, new OneWayBody(*exchange.form, network));
    connect(reply, &QNetworkReply::finished, network, &QObject::deleteLater);
    return reply;
}

void HttpClient::finish(Exchange exchange, QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl location = reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    const QUrl target = exchange.url.resolved(location);
    if (!location.isEmpty() && isSafeRedirect(exchange.url, target) && ++exchange.redirects <= maxRedirects) {
        exchange.url = target;
        if (status != 307 && status != 308)
            exchange.form.reset();
        return start(exchange);
    }

    const bool fault = reply.error() != QNetworkReply::NoError || status < 200 || status >= 300;
    if (exchange.context)
        exchange.handler({status, fault, fault ? QByteArray() : reply.readAll()});
}

} // namespace pavilo
