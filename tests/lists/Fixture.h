#pragma once

#include "services/APIManager.h"
#include "support/TestClient.h"

namespace pavilo::test {

class ListsTest : public testing::Test {
protected:
    APIManager& holders() { return client.services().holders; }
    devserver::HttpServer& http() { return server.http(); }

    /// The page that the browser was sent to last, such as "storeCoin".
    QString openedPage() const
    {
        return client.fake.device.openedUrls.value(client.fake.device.openedUrls.size() - 1).fileName();
    }

    /// One role of every row, as the view is given it.
    static QStringList column(const QAbstractItemModel* model, const char* role)
    {
        QStringList values;
        for (int row = 0; row < model->rowCount(); ++row)
            values.append(model->index(row, 0).data(model->roleNames().key(role)).toString());
        return values;
    }

    DevServer server;
    TestClient client{server};
};

} // namespace pavilo::test
