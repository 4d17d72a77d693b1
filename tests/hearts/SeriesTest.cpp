/*
 * Runs series of hearts, in which a range is sent as one request per amount, each after the answer
 * to the one before. Time is the client's fake clock, so a step falls due only when a test
 * advances it. The tests compare the amounts that the server received with those the room
 * announced, and end series by refusals, lost answers and leaving the room.
 */
#include "Fixture.h"
#include "services/GlobalFunctions.h"
#include "shell/AlertPopup.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace pavilo;
using namespace pavilo::test;
using testing::ElementsAre;

namespace {

class Series : public HeartsTest {
protected:
    void order(int start, int end, int interval = 0)
    {
        openPopup().sendRange(QString::number(start), QString::number(end), interval);
        client.confirm();
    }

    void runToTheEnd()
    {
        // Each check of the condition moves the clock on by a second, so the series gets through
        // its intervals without real waiting.
        client.await(
            [this] {
                client.fake.clock.advance(1s);
                return !hearts->isSeriesRunning();
            },
            u"the end of the series"_s);
    }
};

TEST_F(Series, EachStepFollowsOneIntervalAfterTheAnswerBefore)
{
    // While this answer is held, a minute passes without a second step, because the interval is
    // counted from the answer and not from the request.
    devserver::Hold first = server.http().holdNext(spon);
    openPopup().sendRange(u"3"_s, u"5"_s, 3);
    EXPECT_EQ(client.message(), u"하트 12개를 후원 하시겠습니까?"_s);
    EXPECT_EQ(client.popup<AlertPopup>()->sub_msg, u"연속 후원이 시작되면 종료 시까지 멈출 수 없습니다."_s);
    client.confirm();

    // A running series keeps the popup from being opened again.
    hearts->heartPopupHandler(seed::FreeChannel);
    EXPECT_FALSE(client.popup<HeartPopup>());
    client.fake.clock.advance(60s);
    first.release();
    ASSERT_EVENTUALLY(!announced.isEmpty());

    // Interval 3 lasts five seconds here: after 4999 ms only the 3 has been sent, and one more
    // millisecond brings the 4.
    client.fake.clock.advance(4999ms);
    // A round trip, in which a step sent too early would arrive.
    client.services().functions.requestUserInfoAPI();
    ASSERT_EVENTUALLY(balanceShown() < 100);
    EXPECT_THAT(amountsSent(), ElementsAre(3));
    client.fake.clock.advance(1ms);
    ASSERT_EVENTUALLY(announced.size() == 2);
    runToTheEnd();

    // A range that starts above its end counts down. Both series cost 12, so 100 - 24 = 76 remain.
    order(5, 3);
    runToTheEnd();
    EXPECT_THAT(amountsSent(), ElementsAre(3, 4, 5, 5, 4, 3));
    EXPECT_EQ(announced, amountsSent());
    EXPECT_EVENTUALLY(balanceShown() == 76);
}

TEST_F(Series, AnOddAnswerNeverCarriesItPastItsEnd)
{
    // The answers claim 999 hearts. The announcements repeat that figure, but the next step is
    // counted from the amount that was sent.
    server.setRewrite([](const QString& name, QVariant& answer) {
        if (name.startsWith(u"dealLive"))
            devserver::setPath(answer, u"data.deal.coin"_s, 999);
    });
    order(1, 3);
    runToTheEnd();
    EXPECT_THAT(amountsSent(), ElementsAre(1, 2, 3));
    EXPECT_THAT(announced, ElementsAre(999, 999, 999));
}

TEST_F(Series, BeyondTheBalanceItRunsUntilRefused)
{
    // The whole range costs 255 and only 100 are held, which brings a warning but can be
    // confirmed. 40 and 41 are taken, and with 19 left the 42 is refused.
    openPopup().sendRange(u"40"_s, u"45"_s, 0);
    EXPECT_TRUE(client.message().startsWith(u"보유하트가 총 후원할 하트보다 작습니다."));
    client.confirm();
    runToTheEnd();
    EXPECT_TRUE(client.message().startsWith(u"보유한 하트가 부족합니다."));
    EXPECT_THAT(announced, ElementsAre(40, 41));
    ASSERT_EVENTUALLY(balanceShown() == 19);
    client.confirm();

    // The balance shown is stale, so the server would take 30, 29, 28 and so on.
    server.http().forgetRequests();
    openPopup().sendRange(u"30"_s, u"0"_s, 0);
    // Raised only after the popup has read 19, so the client does not know of the new balance when
    // the series starts.
    balance() = 1000;
    client.confirm();
    runToTheEnd();
    EXPECT_THAT(amountsSent(), ElementsAre(30));
}

TEST_F(Series, AMissingAnswerOrADroppedConnectionEndsItWithoutARepeat)
{
    server.http().rawNext(spon, "");
    order(1, 3);
    runToTheEnd();
    EXPECT_EQ(client.message(), u"서버가 응답하지 않습니다."_s);
    client.confirm();

    order(4, 6);
    ASSERT_EVENTUALLY(announced.size() == 1);
    server.http().dropNext(spon);
    server.http().holdNext(u"probe"_s);
    runToTheEnd();
    EXPECT_EQ(client.message(), u"서버 접속이 불안정합니다"_s);
    // The 1 was never taken, but the 5 was, although its connection dropped: 100 - 4 - 5 = 91.
    // Sending 5 again would have spent it twice.
    EXPECT_THAT(amountsSent(), ElementsAre(1, 4, 5));
    EXPECT_EVENTUALLY(balanceShown() == 91);
}

TEST_F(Series, LeavingEndsItAndItsLateAnswerLeavesTheNextAlone)
{
    // The message makes the late answer visible, so that the test can wait until it has been
    // handled.
    server.setRewrite([](const QString& name, QVariant& answer) {
        if (name.startsWith(u"dealLive"))
            devserver::setPath(answer, u"message"_s, u"후원했습니다."_s);
    });
    devserver::Hold late = server.http().holdNext(spon);
    order(10, 12);
    ASSERT_EVENTUALLY(late.arrived());
    // Leaving the room ends the first series after its 10; opening the chat again allows a new
    // one.
    hearts->detach();
    hearts->chatOpened();

    order(1, 2);
    ASSERT_EVENTUALLY(announced.size() == 1);
    late.release();
    client.awaitMessage(u"후원했습니다."_s);
    runToTheEnd();
    EXPECT_THAT(amountsSent(), ElementsAre(10, 1, 2));
    // The late 10 is neither announced in the new visit nor counted as a step of the new series.
    EXPECT_THAT(announced, ElementsAre(1, 2));
}

} // namespace
