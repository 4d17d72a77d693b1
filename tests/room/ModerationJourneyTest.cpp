#include "RoomFixture.h"
#include "support/TestWindow.h"

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

/// A manager watches a broadcast with the regulars.
class ModerationJourney : public RoomTest {
protected:
    void SetUp() override
    {
        server.feed(seed::FreeChannel);
        client.startAs(seed::Manager);
        window.emplace(client);
        room = &watch(client, seed::FreeChannel);
        for (const char* id : seed::Regulars)
            chat().join(QString::fromLatin1(id));
    }

    devserver::ChatRoom& chat() { return server.room(seed::FreeChannel); }
    void hold(Device::Orientation orientation)
    {
        client.fake.device.setDeviceOrientation(orientation);
        window->settle();
    }

    std::optional<TestWindow> window;
    BroadcastingViewPage* room = nullptr;
};

TEST_F(ModerationJourney, ReportFromAChatLineAndKickFromTheList)
{
    chat().say(u"bori77"_s, u"광고 보고 가세요"_s);
    window->click(u"광고 보고 가세요"_s);
    window->await(u"userPopup"_s);
    window->screenshot(u"user-menu"_s);
    window->click(u"report"_s);
    window->click(u"광고·도배"_s);
    window->click(u"subject"_s);
    window->type(u"광고 도배"_s);
    window->click(u"contents"_s);
    window->type(u"같은 광고를 계속 올리고 있습니다 & 경고해도 멈추지 않아요."_s);
    window->screenshotBothWays(u"report"_s);
    window->click(u"sendButton"_s);
    client.awaitMessage(u"신고가 접수되었습니다."_s);
    window->click(u"confirmButton"_s);
    const devserver::Request report = server.http().last(u"police"_s);
    EXPECT_EQ(report.param("set", "toUserIdx"), server.account(u"bori77"_s).idx);
    EXPECT_EQ(report.param("set", "subject"), u"광고 도배"_s);
    EXPECT_TRUE(report.param("set", "contents").endsWith(u"& 경고해도 멈추지 않아요."));
    EXPECT_EQ(report.param("set", "category"), u"spam"_s);

    room->chatComponent()->kickout();
    window->screenshotBothWays(u"kick-by-id"_s);
    window->click(u"cancelButton"_s);

    hold(Device::Orientation::RotatedRight);
    if (!room->layout()->topbar_on())
        room->layout()->clickBackgroundHandler();
    window->click(u"viewCnt"_s);
    const ChatUser target = room->chatComponent()->viewers()->at(2);
    QQuickItem* row = nullptr;
    window->settle();
    QMetaObject::invokeMethod(&window->await(u"chatUserListGroup"_s), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                              Q_ARG(int, 2));
    ASSERT_TRUE(row);
    window->click(*row);
    window->screenshot(u"user-menu-turned"_s);
    window->click(u"kickout"_s);
    window->click(u"confirmButton"_s);
    EXPECT_EVENTUALLY(server.channel(seed::FreeChannel).banned.contains(target.idx));
}

TEST_F(ModerationJourney, TheSponsorRankingGoesIntoTheChat)
{
    qint64 hearts = 3000;
    for (const char* id : seed::Regulars)
        chat().sendHearts(QString::fromLatin1(id), hearts /= 2);
    window->click(u"sponRankingButton"_s);
    window->await(u"sponRankingPopup"_s);
    client.fake.clock.advance(10'000);
    window->screenshotBothWays(u"sponsors"_s);
    window->click(u"sendRankingButton"_s);
    EXPECT_FALSE(window->find(u"sponRankingPopup"_s));
    window->await(room->sponRankingPopup()->title());
    window->screenshot(u"sponsors-line"_s);
}

} // namespace
} // namespace pavilo::test
