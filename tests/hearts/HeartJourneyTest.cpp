/*
 * Plays the spending of hearts through a drawn window, with the clicks and keys of a user, where
 * the other tests call the popups directly. The viewer begins with 100 hearts, so the balance left
 * tells how often a gift went through, and the requests recorded by the server tell the amounts.
 * Answers are held back where a second tap, a repeated key or leaving the page has to happen while
 * the first request is still under way.
 */
#include "Fixture.h"
#include "hearts/HeartPopUpMobile.h"
#include "lists/LiveListPage.h"
#include "support/TestWindow.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;
using testing::ElementsAre;

namespace {

class HeartJourney : public HeartsTest {
protected:
    void fill(const QString& field, const QString& text)
    {
        // The click gives the field the focus that the typing needs. Text typed later replaces
        // what was there: 9 followed by 3 becomes 3, not 93.
        window.click(field);
        window.type(text);
    }

    TestWindow window{client};
};

TEST_F(HeartJourney, AStickerSurvivesADoubleTapAndARangeStartsASeries)
{
    openPopup();
    fill(u"txtSendHeart"_s, u"99"_s);
    // The sticker takes the place of the typed 99, so 11 is sent and 100 - 11 = 89 remain.
    window.click(u"sticker11"_s);
    window.screenshotBothWays(u"heart-single"_s);
    window.click(u"sendButton"_s);
    QQuickItem& confirm = window.await(u"confirmButton"_s);
    window.settle();
    QTest::mouseDClick(&window, Qt::LeftButton, {}, confirm.mapToScene(confirm.boundingRect().center()).toPoint());
    ASSERT_EVENTUALLY(balanceShown() == 89);

    openPopup();
    window.click(u"연속 후원"_s);
    fill(u"txtStartHeart"_s, u"9"_s);
    fill(u"txtEndHeart"_s, u"4"_s);
    // The start is lowered only after the end was filled in, and the total follows it: 3 + 4 = 7.
    fill(u"txtStartHeart"_s, u"3"_s);
    window.await(u"총 7개"_s);
    window.click(u"listIntervalHeart"_s);
    window.screenshot(u"heart-intervals"_s);
    // Escape closes only the list of intervals; the popup stays open for the send button below.
    window.press(Qt::Key_Escape);
    window.screenshotBothWays(u"heart-range"_s);
    window.click(u"sendButton"_s);
    window.screenshotBothWays(u"heart-range-question"_s);
    window.click(u"confirmButton"_s);
    // The two deals are the sticker's 11 and the first step of the series, 3. The step of 4 waits
    // for the fake clock, which leaves 89 - 3 - 4 = 82.
    ASSERT_EVENTUALLY(announced.size() == 2);
    client.fake.clock.advance(1000);
    ASSERT_EVENTUALLY(balanceShown() == 82);
    EXPECT_THAT(amountsSent(), ElementsAre(11, 3, 4));
}

TEST_F(HeartJourney, TheCornerButtonClosesThePopupWithoutSending)
{
    openPopup();
    fill(u"txtSendHeart"_s, u"5"_s);
    window.click(u"closeButton"_s);
    ASSERT_EVENTUALLY(!client.popup<HeartPopup>());
    EXPECT_THAT(amountsSent(), testing::IsEmpty());
}

TEST_F(HeartJourney, ADoubleTapOnGiveDoesNotAnswerTheQuestionThatOpensUnderIt)
{
    client.services().sharedObj.openMyAlertForPresent(server.account(seed::Caster).idx, &window, {});
    fill(u"inputNum"_s, u"30"_s);
    const auto areaOf = [this](const QString& name) {
        const QQuickItem& item = window.await(name);
        window.settle();
        return item.mapRectToScene(item.boundingRect());
    };
    // Measured before the click, while the question does not cover the popup yet.
    const QRectF give = areaOf(u"giveButton"_s);
    window.click(u"giveButton"_s);
    // The spot where both buttons lie over each other. Without an overlap the second tap could not
    // reach the confirm button, and the test would prove nothing.
    const QRectF both = give & areaOf(u"confirmButton"_s);
    ASSERT_FALSE(both.isEmpty());
    window.click(u"cancelButton"_s);

    for (int tap = 0; tap < 2; ++tap) {
        window.settle();
        QTest::mouseClick(&window, Qt::LeftButton, {}, both.center().toPoint());
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval; // which it adds to keep clicks apart
    }
    // The first tap opened the question and the second left it open, though it landed on the
    // confirm button.
    EXPECT_EQ(client.message(), u"하트 30개를 후원 하시겠습니까?"_s);
    window.click(u"confirmButton"_s);
    ASSERT_EVENTUALLY(balanceShown() == 70);
}

TEST_F(HeartJourney, AHeldEnterGivesOneGift)
{
    client.services().sharedObj.openMyAlertForPresent(server.account(seed::Caster).idx, &window, {});
    fill(u"inputNum"_s, u"30"_s);
    window.screenshotBothWays(u"gift"_s);
    window.click(u"giveButton"_s);

    // With the answer held, the repeats and the two fresh presses all come while the gift is under
    // way.
    devserver::Hold answer = server.http().holdNext(u"gift"_s);
    QTest::keyPress(&window, Qt::Key_Return);
    for (int repeat = 0; repeat < 5; ++repeat) {
        // A held key arrives as pairs of release and press that are marked as automatic repeats.
        QTest::simulateEvent(&window, false, Qt::Key_Return, {}, {}, true);
        QTest::simulateEvent(&window, true, Qt::Key_Return, {}, {}, true);
    }
    QTest::keyRelease(&window, Qt::Key_Return);
    window.press(Qt::Key_Return);
    window.press(Qt::Key_Return);
    answer.release();

    ASSERT_EVENTUALLY(balanceShown() == 70);
    EXPECT_THAT(amountsSent(u"gift"_s), ElementsAre(30));
    EXPECT_EQ(server.state().deals.last().toId, seed::Caster);
}

TEST(GiftJourney, AGiftAcceptedAfterItsPopupWasLeftIsTold)
{
    DevServer server;
    TestClient client{server};
    server.account(seed::Viewer).hearts = 100;
    client.startAs(seed::Viewer);
    TestWindow window(client);
    window.click(u"즐겨찾기"_s);
    window.click(u"전체"_s);
    window.click(u"온유피아노님의 방송국"_s);
    window.click(u"하트 선물"_s);
    window.click(u"inputNum"_s);
    window.type(u"30"_s);
    window.click(u"giveButton"_s);
    devserver::Hold answer = server.http().holdNext(u"gift"_s);
    window.click(u"confirmButton"_s);
    // The request has to reach the server before the page is left, or there would be no late
    // answer to tell of.
    ASSERT_EVENTUALLY(answer.arrived());

    // Back to the live tab, without the favourites and their popup.
    window.press(Qt::Key_Escape);
    client.awaitPage<LiveListPage>();
    EXPECT_FALSE(client.popup<HeartPopUpMobile>());
    EXPECT_TRUE(client.message().isNull());
    answer.release();
    client.awaitMessage(u"하트후원이 정상 처리 되었습니다."_s);
    window.screenshot(u"gift-told-late"_s);
    EXPECT_EQ(server.account(seed::Viewer).hearts, 70);
    EXPECT_EQ(server.state().deals.last().toId, u"onyu"_s);
}

} // namespace
