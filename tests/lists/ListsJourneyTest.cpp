#include "lists/LiveListPage.h"
#include "services/APIManager.h"
#include "support/Channels.h"
#include "support/TestClient.h"
#include "support/TestWindow.h"

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;

namespace {

class ListsJourney : public testing::Test {
protected:
    QString openChannel()
    {
        const auto& channel = client.services().holders.channel_now_data;
        return channel ? channel->idx : QString();
    }

    DevServer server;
    TestClient client{server};
};

TEST_F(ListsJourney, SortWatchTheBannerAndEnterAPasswordRoom)
{
    client.startAs(seed::Viewer);
    TestWindow window(client);
    ASSERT_EVENTUALLY(!client.services().holders.banner_data.isEmpty());
    LiveListComponent& list = awaitLiveList(client);
    window.click(u"refreshButton"_s);
    awaitRows(client, list);
    window.screenshot(u"live"_s);

    window.click(u"최신순"_s);
    awaitRows(client, list);
    EXPECT_EQ(list.rows()->at(3)->channelObj.idx, seed::DirectChannel);
    window.settle();
    client.fake.clock.advance(4000);
    window.click(u"banner"_s);
    EXPECT_EQ(client.fake.device.openedUrls, QList{QUrl(client.services().holders.banner_data[1].urlWeb)});
    window.screenshot(u"live-newest"_s);

    QMetaObject::invokeMethod(&window.await(u"rows"_s), "positionViewAtEnd");
    window.click(server.channel(seed::PasswordChannel).title);
    window.type(seed::RoomPassword);
    window.press(Qt::Key_Return);
    ASSERT_EVENTUALLY(openChannel() == seed::PasswordChannel);
}

TEST_F(ListsJourney, EnterThroughAnotherServer)
{
    client.startAs(seed::Viewer);
    enterChannel(client, seed::OtherServerChannel);
    EXPECT_TRUE(server.otherApp().isLoggedIn(seed::Viewer));
}

} // namespace
