/*
 * Sends form posts and plain GET requests to the development server for the tests. send() only
 * starts a request, while post() and get() also wait for the reply. post() carries the session
 * along through key, sending it and then replacing it from the answer.
 */
#include "Fixture.h"

#include <QJsonDocument>
#include <QNetworkReply>

using namespace Qt::StringLiterals;

namespace pavilo::test {

QNetworkReply* DevServerTest::send(const QString& path, const Fields& fields)
{
    QByteArrayList pairs;
    for (const auto [name, value] : fields.asKeyValueRange())
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    QNetworkRequest request(QUrl(server.addresses().api + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    return network.post(request, pairs.join('&'));
}

QVariantMap DevServerTest::post(const QString& path, Fields fields)
{
    // value() falls back to key, so a sessKey named by the caller is written back unchanged.
    fields.insert(u"sessKey"_s, fields.value(u"sessKey"_s, key));
    QNetworkReply* reply = send(path, fields);
    EXPECT_EVENTUALLY(reply->isFinished());
    const QVariantMap envelope = QJsonDocument::fromJson(reply->readAll()).toVariant().toMap();
    key = envelope.value(u"sessKey"_s, key).toString();
    return envelope;
}

QByteArray DevServerTest::get(const QString& url)
{
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(url)));
    EXPECT_EVENTUALLY(reply->isFinished());
    return reply->readAll();
}

QString outcome(const QVariantMap& envelope)
{
    if (envelope.value(u"successYN"_s) == u"Y"_s)
        return u"ok"_s;
    // A missing return or code yields an empty string.
    return envelope.value(u"return"_s).toMap().value(u"code"_s).toString();
}

} // namespace pavilo::test
