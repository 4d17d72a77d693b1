/*
 * Plays a manager's visit to a live room through the real window, clicking on item names and
 * visible texts as a user would. The fixture feeds the channel, logs the manager in, opens the
 * window and then the room, in that order, and lets the regulars join on the server's side. Tests
 * then cause events on the dev server through chat() and read the result from the window, from the
 * room's models or from the requests that the server recorded. What crosses the connection is
 * awaited before it is checked.
 */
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

    /// The viewer-list row that is drawn in the middle of the list.
    QQuickItem& middleViewer()
    {
        // The list's itemAt takes content coordinates, so the scroll offset is added to half the
        // height: with contentY 400 and a height of 600 it looks at y = 700.
        window->settle();
        QQuickItem& list = window->await(u"chatUserListGroup"_s);
        const qreal y = list.property("contentY").toReal() + list.height() / 2;
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(&list, "itemAt", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(qreal, 1), Q_ARG(qreal, y));
        client.await([row] { return row != nullptr; }, u"a viewer's row"_s);
        return *row;
    }

    // Built in SetUp because it needs the started client. As a member of the derived class it is
    // destroyed before the client and server of RoomTest.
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
    // Read after the receipt message has been shown, so the request has already reached the
    // server.
    const devserver::Request report = server.http().last(u"police"_s);
    EXPECT_EQ(report.param("set", "toUserIdx"), server.account(u"bori77"_s).idx);
    EXPECT_EQ(report.param("set", "subject"), u"광고 도배"_s);
    // An ampersand separates the fields of a URL-encoded body. If the text went out unescaped, it
    // would end before the sign, and the check of its tail would fail.
    EXPECT_TRUE(report.param("set", "contents").endsWith(u"& 경고해도 멈추지 않아요."));
    EXPECT_EQ(report.param("set", "category"), u"spam"_s);

    room->chatComponent()->kickout();
    window->screenshotBothWays(u"kick-by-id"_s);
    window->click(u"cancelButton"_s);

    hold(Device::Orientation::RotatedRight);
    // The viewer count is clicked next, so a hidden top bar has to be brought back first.
    if (!room->layout()->topbar_on())
        room->layout()->clickBackgroundHandler();
    window->click(u"viewCnt"_s);
    // A copy, because the kick may take the user out of the model before the idx is compared.
    const ChatUser target = room->chatComponent()->viewers()->at(middleViewer().property("index").toInt());
    window->click(middleViewer());
    window->screenshot(u"user-menu-turned"_s);
    window->click(u"kickout"_s);
    window->click(u"confirmButton"_s);
    EXPECT_EVENTUALLY(server.channel(seed::FreeChannel).banned.contains(target.idx));
}

TEST_F(ModerationJourney, TheViewerListKeepsItsPlaceThroughChanges)
{
    for (int guest = 0; guest < 60; ++guest)
        chat().join(u"guest%1"_s.arg(guest));
    const ViewerListModel& viewers = *room->chatComponent()->viewers();
    ASSERT_EVENTUALLY(viewers.find(u"guest59"_s));
    window->click(u"viewCnt"_s);
    window->settle();
    // Mode 0 is ListView.Beginning: row 40 goes to the top edge, which leaves rows above it that
    // can change without being seen.
    QMetaObject::invokeMethod(&window->await(u"chatUserListGroup"_s), "positionViewAtIndex", Q_ARG(int, 40),
                              Q_ARG(int, 0));
    // A QPointer turns null if the row is destroyed, so the last check cannot match a new row that
    // reuses the address.
    const QPointer<QQuickItem> row = &middleViewer();
    const auto shown = [&] { return viewers.at(middleViewer().property("index").toInt()).id; };
    const QString before = shown();

    chat().join(u"newVip"_s, {{u"permission"_s, 5}});
    chat().change(u"guest59"_s, {{u"action"_s, u"valueChange"_s}, {u"permission"_s, 4}});
    chat().leave(u"guest0"_s);
    // The last of the three changes stands for all of them, which relies on their arriving in the
    // order sent.
    ASSERT_EVENTUALLY(!viewers.find(u"guest0"_s));
    EXPECT_EQ(shown(), before);
    // The same user could also be shown by a rebuilt list. The same row object means that the list
    // was changed in place.
    EXPECT_EQ(&middleViewer(), row);
}

TEST_F(ModerationJourney, TapsOnWhatCoversTheChatDoNotReachItsLines)
{
    for (int line = 0; line < 20; ++line)
        chat().say(u"nabi"_s, u"줄 %1"_s.arg(line));
    chat().sendHearts(u"nabi"_s, 1);
    window->click(u"줄 14"_s);
    window->click(u"nabi(%1)"_s.arg(server.account(u"nabi"_s).nick));
    ASSERT_TRUE(room->userPopup()->isShown());
    int taps = 0;
    QObject context; // the room and the window outlive this frame
    QObject::connect(room->chatComponent(), &ChattingComponent::userPopupOpen, &context, [&taps] { ++taps; });

    window->click(u"report"_s);
    window->click(u"cancelButton"_s);
    window->click(u"sponRankingButton"_s);
    window->await(u"sponRankingPanel"_s);
    window->click(u"sponRankingPanel"_s);
    window->click(room->sponRankingPanel()->title());
    window->click(u"closeRankingButton"_s);
    EXPECT_EQ(taps, 0);

    // The counterpart to the zero above: with nothing on top, a tap on a line still opens the
    // menu.
    window->click(u"줄 19"_s);
    ASSERT_TRUE(room->userPopup()->isShown());
    client.back();
    EXPECT_FALSE(room->userPopup()->isShown());
}

TEST_F(ModerationJourney, TheSponsorRankingGoesIntoTheChat)
{
    qint64 hearts = 3000;
    // The halving comes before each gift, so the first senders give 1500, 750, 375 and 187 hearts,
    // which gives them distinct ranks.
    for (const char* id : seed::Regulars)
        chat().sendHearts(QString::fromLatin1(id), hearts /= 2);
    window->click(u"sponRankingButton"_s);
    window->await(u"sponRankingPanel"_s);
    client.fake.clock.advance(10'000);
    window->screenshotBothWays(u"sponsors"_s);
    window->click(u"sendRankingButton"_s);
    // Looked up without waiting: the panel closes within the click. The title awaited next is
    // therefore the chat line and not the panel's own heading.
    EXPECT_FALSE(window->find(u"sponRankingPanel"_s));
    window->await(room->sponRankingPanel()->title());
    window->screenshot(u"sponsors-line"_s);
}

} // namespace
} // namespace pavilo::test
