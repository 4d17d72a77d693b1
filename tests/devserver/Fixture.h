#pragma once

#include "devserver/DevServer.h"
#include "support/Wait.h"

#include <QNetworkAccessManager>

namespace pavilo::test {

using Fields = QMap<QString, QString>;

/// A server, and just enough of a client to ask it things.
class DevServerTest : public testing::Test {
protected:
    QNetworkReply* send(const QString& path, const Fields& fields);
    /// The envelope. The key sent is the one that the last answer brought, unless the fields name one.
    QVariantMap post(const QString& path, Fields fields = {});
    QByteArray get(const QString& url);

    devserver::DevServer server;
    QNetworkAccessManager network;
    QString key;
};

/// "ok", or the code of a refusal.
QString outcome(const QVariantMap& envelope);

} // namespace pavilo::test
