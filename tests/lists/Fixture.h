#pragma once

#include "services/APIManager.h"
#include "support/Channels.h"
#include "support/TestClient.h"

#include <functional>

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

    devserver::Hold payHeld(const std::function<void()>& tap, const std::function<void()>& meanwhile = {})
    {
        return test::payHeld(server, client, tap, meanwhile);
    }

    /// Lets the held "spon" go: the paid channel's room opens on \a tab, for the ten hearts spent once.
    void expectPaidRoomOn(devserver::Hold& paid, Tab tab)
    {
        paid.release();
        ASSERT_EVENTUALLY(client.navigator().stack(tab).top().route == Route::BroadcastingView);
        EXPECT_EQ(holders().channel_now_data->idx, seed::PaidChannel);
        EXPECT_EQ(server.account(seed::Viewer).hearts, 90);
        EXPECT_EQ(http().count(QStringLiteral("dealLive/spon")), 1);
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
