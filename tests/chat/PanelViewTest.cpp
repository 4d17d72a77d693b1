/*
 * Draws the chat and viewer list in a test window and checks them through clicks, keys and item
 * positions. Lines enter through the server's room and reach the view by way of the joined
 * viewer's panel, so a test waits for a line to arrive and the window to settle before it measures
 * anything.
 */
#include "Participant.h"
#include "RecordedLines.h"

#include "services/APIManager.h"
#include "support/TestWindow.h"

#include <QQmlComponent>
#include <QTest>

using namespace Qt::StringLiterals;

namespace pavilo::test {
namespace {

using testing::ElementsAre;

/// The two views, laid over a viewer's window as a room would.
class PanelView : public ChatTest {
protected:
    PanelView()
    {
        QQmlComponent component(window.engine());
        component.setData(R"(
            import QtQuick
            import Pavilo.Chat
            ChattingView {
                id: panel
                property alias viewersShown: viewers.visible
                anchors.fill: parent
                ViewerListView { id: viewers; anchors.fill: parent; visible: false; chat: panel.chat }
            })",
                          {});
        QQuickItem* stage = window.await(u"pageHost"_s).parentItem();
        // Both are passed as initial properties because the QML anchors to its parent and hands
        // chat on to the nested viewer list while it is being created.
        view.reset(component.createWithInitialProperties(
            {{u"chat"_s, QVariant::fromValue(&chat)}, {u"parent"_s, QVariant::fromValue(stage)}}));
        QObject::connect(&chat, &ChattingComponent::userPopupOpen,
                         [this](const ChatUser& user) { tapped.append(user.id); });
    }

    // Sends lines - 1 fillers and then last, so fill(1, text) sends just the text. Fillers run
    // from 1 to 50 copies of the word, which gives rows of uneven length. Waiting for last stands
    // for the whole batch, so it must be a text not yet in the list.
    void fill(int lines, const QString& last)
    {
        for (int line = 1; line < lines; ++line)
            room.say(seed::Viewer2, u"줄 "_s.repeated(line % 50 + 1));
        room.say(seed::Viewer2, last);
        viewer.awaitLine(last);
        window.settle();
    }

    // Order matters: chat refers into viewer and is set by joining, and window needs viewer's
    // client. Destruction runs backwards, so view goes before the window and panel it uses.
    Participant viewer{server, seed::Viewer, code};
    ChattingComponent& chat = *viewer.join().chat;
    TestWindow window{viewer.client};
    std::unique_ptr<QObject> view;
    QStringList tapped;
};

TEST_F(PanelView, EveryKindOfLineIsDrawnAndOnlyUsersCanBeTapped)
{
    EventRanking& ranking = viewer.client.services().holders.event_ranking_data;
    // Waits for the ranking that the client loads itself, which could otherwise arrive later and
    // overwrite the recorded one.
    ASSERT_EVENTUALLY(!ranking.awardFan.isEmpty());
    ranking = EventRanking::from(parsed(RecordedRanking));
    viewer.client.fake.clock.setNow({QDate(2024, 5, 1), QTime(12, 0)});
    for (const RecordedLine& line : RecordedLines) {
        QVariantMap record = parsed(line.json);
        if (record.contains(u"id"_s))
            room.list.set(record[u"id"_s].toString(), record);
        // Announcements come from the caster; the notice and the lines that a client says to itself come not at all.
        else if (record[u"action"_s] == u"info"_s)
            record.insert(u"id"_s, seed::Caster);
        room.addLine(record);
        // Clicked in the middle of the loop, while these lines are near the end of the list; later
        // ones can push them out of view. The literal %2 stands where the nickname goes, so a name
        // that looks like a placeholder must survive formatting.
        if (record[u"pay"_s] == 778) {
            window.click(u"%2님께서 778개를 후원 하셨습니다."_s);
            window.click(u"ㅋㅋㅋ"_s);
            window.screenshot(u"chat-messages"_s);
        }
    }
    window.click(u"2024.5.1 후원 랭킹"_s);
    EXPECT_TRUE(window.await(u"chatList"_s).property("atYEnd").toBool());
    window.screenshot(u"chat-notices"_s);

    view->setProperty("viewersShown", true);
    window.click(u"third"_s);
    window.screenshot(u"chat-viewers"_s);
    // Four texts were clicked but two taps are expected: one from the chat lines and one from the
    // viewer list.
    EXPECT_THAT(tapped, ElementsAre(u"u"_s, u"third"_s));
}

TEST_F(PanelView, TheListFollowsNewLinesUnlessItIsHeld)
{
    QQuickItem& list = window.await(u"chatList"_s);
    fill(120, u"첫째"_s);
    EXPECT_TRUE(list.property("atYEnd").toBool());

    // Pressed without a release, which holds the list while the next hundred lines arrive. The row
    // must keep its exact scene position.
    QTest::mousePress(&window, Qt::LeftButton, {}, {200, 300});
    const QPointF held = window.await(u"첫째"_s).mapToScene({});
    fill(100, u"둘째"_s);
    EXPECT_EQ(window.await(u"첫째"_s).mapToScene({}), held);

    QTest::mouseRelease(&window, Qt::LeftButton, {}, {200, 300});
    fill(1, u"셋째"_s);
    const QQuickItem& last = window.await(u"셋째"_s);
    // The bottom edge of the last row, in list coordinates, must meet the bottom of the list
    // within a pixel.
    EXPECT_NEAR(last.mapToItem(&list, {0, last.height()}).y(), list.height(), 1);
}

TEST_F(PanelView, TypingSendsAndTheKeyboardIsReported)
{
    QList<int> heights;
    // Declared after heights, so it is destroyed first and cuts the connections that write to it.
    QObject context; // the panel outlives this frame
    QObject::connect(&chat, &ChattingComponent::softKeyActivate, &context, [&](int height) { heights.append(height); });
    QObject::connect(&chat, &ChattingComponent::softKeyDeactivate, &context, [&] { heights.append(0); });
    FakeDevice& device = viewer.client.fake.device;
    device.display.width = 720;
    chat.setCurrentOrient(Device::Orientation::RotatedLeft);
    window.click(u"btnChatMode"_s);
    EXPECT_FALSE(chat.chat_view_on());
    window.click(u"btnChatMode"_s);
    fill(30, u"끝"_s);

    chat.onChatHandler();
    device.setSoftKeyboardHeight(501);
    EXPECT_FALSE(window.find(u"btnChatMode"_s));
    window.type(u"안녕"_s);
    window.press(Qt::Key_Return);
    // The second Return finds the input already emptied and must send nothing; the check below
    // expects two messages after the 30 from fill.
    window.press(Qt::Key_Return);
    window.type(u"또 봐요"_s);
    window.screenshot(u"chat-typing"_s);
    window.click(u"chatSend"_s);
    viewer.awaitLine(u"또 봐요"_s);
    EXPECT_THAT(said().mid(30), ElementsAre(u"안녕"_s, u"또 봐요"_s));
    device.setSoftKeyboardHeight(0);
    // The height is scaled, not passed through: 501 arrives as 751, which fits 501 × 1.5 = 751.5
    // with the fraction dropped. The 0 is recorded by the softKeyDeactivate handler.
    EXPECT_THAT(heights, ElementsAre(751, 0));
    EXPECT_FALSE(window.find(u"chatInput"_s));

    // Without a soft keyboard, the back key closes the input and nothing else.
    chat.onChatHandler();
    window.press(Qt::Key_Escape);
    EXPECT_FALSE(chat.chat_input_on());
    EXPECT_TRUE(viewer.client.message().isNull());
    EXPECT_TRUE(window.find(u"btnChatMode"_s));
}

} // namespace
} // namespace pavilo::test
