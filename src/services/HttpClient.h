#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace pavilo {

class Clock;

/// HTTP with the client's rules: a time limit, careful redirects, and requests that are never repeated.
class HttpClient : public QObject {
public:
    struct Response {
        int status = 0;     ///< 0 when no HTTP answer came at all.
        bool fault = false; ///< No complete answer, or an error status.
        QByteArray body;
    };
    using Handler = std::function<void(const Response&)>;

    enum class Delivery { Normal, AtMostOnce };

    explicit HttpClient(Clock& clock);

    /// The handler runs once, later, unless the context or this client has gone.
    void get(const QUrl& url, QObject* context, Handler handler);
    void post(const QUrl& url, const QByteArray& form, QObject* context, Handler handler,
              Delivery delivery = Delivery::Normal);

private:
    struct Exchange {
        QUrl url;
        std::optional<QByteArray> form; ///< Without one it is a GET.
        Delivery delivery;
        QPointer<QObject> context;
        Handler handler;
        int redirects = 0;
    };

    void start(const Exchange& exchange);
    QNetworkReply* send(const Exchange& exchange);
    void finish(Exchange exchange, QNetworkReply& reply);

    Clock& m_clock;
    QNetworkAccessManager* m_network;
};

} // namespace pavilo
