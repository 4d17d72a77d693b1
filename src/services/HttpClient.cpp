#include "services/HttpClient.h"

#include "platform/Clock.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo {
namespace {

constexpr auto timeLimit = 15s;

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

QNetworkRequest requestFor(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    return request;
}

// The form holds the session key, and sometimes a password.
bool isSafeRedirect(const QUrl& from, const QUrl& to)
{
    return to.host() == from.host() && (to.scheme() == u"https" || to.scheme() == from.scheme());
}

} // namespace

HttpClient::HttpClient(Clock& clock)
    : m_clock(clock)
    , m_network(new QNetworkAccessManager(this))
{
}

void HttpClient::get(const QUrl& url, QObject* context, Handler handler)
{
    follow(m_network->get(requestFor(url)), context, std::move(handler));
}

void HttpClient::post(const QUrl& url, const QByteArray& form, QObject* context, Handler handler, Delivery delivery)
{
    QNetworkRequest request = requestFor(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    if (delivery == Delivery::Normal)
        return follow(m_network->post(request, form), context, std::move(handler));

    request.setHeader(QNetworkRequest::ContentLengthHeader, form.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    // A connection of its own, because an idle one that the server has closed would be taken for a fault.
    auto* network = new QNetworkAccessManager(this);
    QNetworkReply* reply = network->post(request, new OneWayBody(form, network));
    connect(reply, &QNetworkReply::finished, network, &QObject::deleteLater);
    follow(reply, context, std::move(handler));
}

void HttpClient::follow(QNetworkReply* reply, QObject* context, Handler handler)
{
    const Clock::Id deadline = m_clock.schedule(
        timeLimit, reply, [reply] { reply->abort(); }, Clock::Purpose::Deadline);

    connect(reply, &QNetworkReply::redirected, reply, [reply, from = reply->url()](const QUrl& to) mutable {
        if (isSafeRedirect(std::exchange(from, to), to))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, deadline] {
        m_clock.cancel(deadline);
        reply->deleteLater();
    });
    connect(reply, &QNetworkReply::finished, context, [reply, handler = std::move(handler)] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool fault = reply->error() != QNetworkReply::NoError || status < 200 || status >= 300;
        handler({status, fault, fault ? QByteArray() : reply->readAll()});
    });
}

} // namespace pavilo
