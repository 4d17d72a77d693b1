/*
 * Checks what becomes of a single spending of hearts: refused input, double presses, lost or
 * unreadable answers, refusals, and popups closed before the answer. The parameterised tests run
 * the same steps for a single amount, a range with only an end, and a gift to a member, which
 * differ in popup and request. Success is counted from the room's announcements or the gift's
 * callback, and checked against the server's requests and balance. The remaining tests follow an
 * answer that outlives its popup, and the rereading of the balance when a popup opens.
 */
#include "Fixture.h"
#include "hearts/HeartPopUpMobile.h"

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;
using testing::ElementsAre;

namespace {

enum class Way { Single, RangeTotal, Gift };

/// The rules that hold for every way of sending one amount.
class OneAmount : public HeartsTest, public testing::WithParamInterface<Way> {
protected:
    // Opens the popup that the parameter asks for, so each test starts with it on screen. A gift
    // reports through its callback, the other two through the room's announcements.
    OneAmount()
    {
        if (GetParam() != Way::Gift) {
            openPopup();
            return;
        }
        client.services().sharedObj.openMyAlertForPresent(server.account(seed::Caster).idx, &*hearts,
                                                          [this](bool commit, const QVariant&) { gifts += commit; });
    }

    void press(const QString& amount)
    {
        switch (GetParam()) {
        case Way::Single:
            return client.awaitPopup<HeartPopup>().sendSingle(amount);
        case Way::RangeTotal:
            // With no start given, the end alone is the amount, and it goes out as one request
            // rather than as a series.
            return client.awaitPopup<HeartPopup>().sendRange(u""_s, amount, 0);
        case Way::Gift:
            return client.awaitPopup<HeartPopUpMobile>().give(amount);
        }
    }

    void send(const QString& amount)
    {
        press(amount);
        client.confirm();
    }

    SpendingPopup* popup() { return client.popup<SpendingPopup>(); }
    // A test uses only one of the two counters, so their sum is the number of successes whichever
    // way is tested.
    qsizetype successes() const { return gifts + announced.size(); }

    const QString request = GetParam() == Way::Gift ? u"gift"_s : spon;
    int gifts = 0;
};

INSTANTIATE_TEST_SUITE_P(, OneAmount, testing::Values(Way::Single, Way::RangeTotal, Way::Gift), [](const auto& info) {
    return info.param == Way::Single ? "Single" : info.param == Way::Gift ? "Gift" : "RangeTotal";
});

TEST_P(OneAmount, SendsWhatWasConfirmedAndOnlyOnce)
{
    // Each of these reads as 0 or less, so a message takes the place of the question and no
    // request is made.
    for (const QString& amount : {u""_s, u"0"_s, u"-5"_s, u"하트"_s}) {
        press(amount);
        EXPECT_EQ(client.message(), tooSmall) << amount.toStdString();
        client.confirm();
    }
    // Cancelling the question leaves the popup usable and sends nothing: the 50 is missing from
    // the amounts below.
    press(u"50"_s);
    client.cancel();

    devserver::Hold answer = server.http().holdNext(request);
    press(u"12.9"_s);
    EXPECT_EQ(client.message(), u"하트 12개를 후원 하시겠습니까?"_s);
    client.confirm();
    // While the 12 awaits its answer the popup is locked, so this press does not even bring up a
    // question.
    press(u"13"_s);
    EXPECT_TRUE(client.message().isNull());
    answer.release();

    ASSERT_EVENTUALLY(balanceShown() == 88);
    EXPECT_THAT(amountsSent(request), ElementsAre(12));
    EXPECT_EQ(successes(), 1);
    EXPECT_FALSE(popup());
}

TEST_P(OneAmount, ADroppedConnectionDoesNotSpendTwice)
{
    server.http().dropNext(request);
    send(u"7"_s);
    // Either outcome will do: the popup has gone, or it has stayed and can be used again.
    ASSERT_EVENTUALLY(!popup() || !popup()->lock_on());

    EXPECT_THAT(amountsSent(request), ElementsAre(7));
    // The server took the 7 although no answer came through, so a repeated request would have left
    // 86.
    EXPECT_EQ(balance(), 93);
    EXPECT_EQ(successes(), 0);
}

// The server has taken the hearts, but says so in nothing that can be read.
TEST_P(OneAmount, AnAnswerThatCannotBeReadShowsTheBalanceBeforeAnotherSpend)
{
    // Wrapping the answer in a list leaves valid data of the wrong shape.
    server.http().editNext(request, [](QVariant& answer) { answer = QVariantList{answer}; });
    send(u"10"_s);
    ASSERT_EVENTUALLY(!popup()->lock_on());
    // The new balance has to be there by the time the lock is lifted, or the user would decide on
    // the next spend from the old 100.
    EXPECT_EQ(popup()->heartsHeld(), u"90"_s);
    EXPECT_TRUE(client.message().isNull());
    EXPECT_EQ(successes(), 0);

    send(u"10"_s);
    ASSERT_EVENTUALLY(balanceShown() == 80);
    EXPECT_THAT(amountsSent(request), ElementsAre(10, 10));
}

TEST_P(OneAmount, OnlyALackOfHeartsLeadsToTheStore)
{
    // A code left over from entering a room. The refusal that follows has no code of its own, and
    // must not be taken for a lack of hearts because of this one.
    client.services().holders.live_watch_return.code = u"needCoinPurchase"_s;
    server.http().refuseNext(request, u"점검 중입니다."_s);
    send(u"5"_s);
    client.awaitMessage(u"점검 중입니다."_s);
    client.confirm();

    server.http().rawNext(request, "");
    send(u"5"_s);
    // An empty answer only frees the popup: no message, no store.
    ASSERT_EVENTUALLY(!popup()->lock_on());
    EXPECT_TRUE(client.message().isNull());
    EXPECT_EQ(storeOrders, 0);

    // Here the refusal itself carries the code, so the popup gives way to the store and the
    // message is not shown.
    server.http().refuseNext(request, u"부족합니다."_s, {{u"code"_s, u"needCoinPurchase"_s}});
    send(u"5"_s);
    ASSERT_EVENTUALLY(storeOrders == 1);
    EXPECT_FALSE(popup());
    EXPECT_TRUE(client.message().isNull());
    EXPECT_EQ(successes(), 0);
}

TEST_F(HeartsTest, ADealAcceptedAfterThePopupClosedIsAnnouncedInItsOwnRoomAndToldAfterIt)
{
    // Sends an amount and closes the popup while the answer is held. The events are processed
    // before returning, so that the popup is really gone when the caller releases the answer.
    const auto sendAndClose = [&](const QString& amount) {
        devserver::Hold answer = server.http().holdNext(spon);
        openPopup().sendSingle(amount);
        client.confirm();
        client.popup<HeartPopup>()->close();
        processEvents();
        return answer;
    };
    sendAndClose(u"5"_s).release();
    ASSERT_EVENTUALLY(balanceShown() == 95);
    EXPECT_THAT(announced, ElementsAre(5));

    devserver::Hold answer = sendAndClose(u"6"_s);
    // The viewer moves to another room while the 6 is under way. The shared state now describes
    // that room, and the late answer must not write the old one back into it.
    hearts->detach();
    APIManager& holders = client.services().holders;
    holders.channel_now_data = ChannelInfo{.idx = seed::BarsChannel};
    ASSERT_TRUE(holders.live_watch_data);
    holders.live_watch_data->media.code = seed::BarsChannel;
    answer.release();

    client.awaitMessage(u"하트후원이 정상 처리 되었습니다."_s);
    ASSERT_EVENTUALLY(balanceShown() == 89);
    // The 6 is paid for and told by a message, but not announced, since its room has been left.
    EXPECT_THAT(announced, ElementsAre(5));
    EXPECT_EQ(holders.live_watch_data->media.code, seed::BarsChannel);
}

TEST_F(HeartsTest, ARefusalAfterThePopupClosedIsStillShownOrOffersTheStore)
{
    const QString lacking = u"보유한 하트가 부족합니다.\n하트를 충전하시겠습니까?"_s;
    const QString caster = server.account(seed::Caster).idx;
    struct Case {
        QString giftTo; ///< Otherwise hearts in the room.
        QString amount;
        QString shown; ///< Nothing when the room's own way to the store is taken.
    };
    // All four are refused, for lack of hearts, a ban, an unknown member and lack of hearts again,
    // so the balance is still 100 at the end.
    for (const Case& each :
         {Case{{}, u"500"_s, {}}, Case{{}, u"5"_s, u"강제 퇴장된 방송에는 다시 입장할 수 없습니다."_s},
          Case{u"999999"_s, u"5"_s, u"존재하지 않는 회원입니다."_s}, Case{caster, u"500"_s, lacking}}) {
        SCOPED_TRACE(each.amount.toStdString() + " to " + each.giftTo.toStdString());
        const bool gift = !each.giftTo.isEmpty();
        const int ordersBefore = storeOrders;
        devserver::Hold answer = server.http().holdNext(gift ? u"gift"_s : spon);
        if (gift) {
            client.services().sharedObj.openMyAlertForPresent(each.giftTo, &*hearts, {});
            client.awaitPopup<HeartPopUpMobile>().give(each.amount);
        } else {
            openPopup().sendSingle(each.amount);
        }
        client.confirm();
        ASSERT_EVENTUALLY(answer.arrived());
        client.popup<SpendingPopup>()->close();
        processEvents();
        // After the first, the viewer has been banned from the room, then gone to a page with no store of its own.
        server.channel(seed::FreeChannel).banned.insert(server.account(seed::Viewer).idx);
        // Takes away the room's handler and the fixture's counter alike, so nothing answers a
        // store order; the popup's message then has to ask, and open the store itself.
        if (gift)
            QObject::disconnect(&client.services().sharedObj, &SharedObj::orderHeart, &*hearts, nullptr);
        answer.release();

        if (each.shown.isEmpty()) {
            ASSERT_EVENTUALLY(storeOrders == ordersBefore + 1);
            EXPECT_TRUE(client.message().isNull());
            continue;
        }
        client.awaitMessage(each.shown);
        client.confirm();
        // The comparison gives 0 or 1: only the last case, a gift without enough hearts, opens the
        // store by its message.
        EXPECT_EQ(client.fake.device.openedUrls.size(), each.shown == lacking);
        EXPECT_EQ(storeOrders, ordersBefore);
    }
    EXPECT_EQ(client.fake.device.openedUrls.value(0).fileName(), u"storeCoin"_s);
    EXPECT_EQ(balance(), 100);
}

TEST_F(HeartsTest, OpeningRereadsTheBalanceAndDropsASpecialHeartOutsideItsDates)
{
    client.fake.clock.setNow({QDate(2024, 5, 1), QTime(12, 0)});
    // The clock stands at 12:00:00, so the first item ended a second ago and the second has a
    // second left.
    const std::pair<QString, bool> cases[] = {{u"2024-05-01 11:59:59"_s, false}, {u"2024-05-01 12:00:01"_s, true}};
    for (const auto& [end, inUse] : cases) {
        server.http().editNext(u"info"_s, [end = end](QVariant& answer) {
            const QVariantMap item{
                {u"useYN"_s, u"Y"_s}, {u"startDateTime"_s, u"2024-04-01 00:00:00"_s}, {u"itemEndDateTime"_s, end}};
            devserver::setPath(answer, u"data.purchaseItemArray.specialHeart"_s, item);
            // The answer also carries a session key, which must not replace the one in use.
            devserver::setPath(answer, u"sessKey"_s, u"popup"_s);
        });
        // Each pass changes the balance at the server only, to 1100 and then 2100, so the popup
        // can show it only by asking again.
        balance() += 1000;
        HeartPopup& popup = openPopup();
        EXPECT_EQ(popup.heartsHeld(), QLocale(QLocale::Korean).toString(balance()));
        EXPECT_EQ(client.services().holders.login_data->specialHeart.inUse(), inUse);
        EXPECT_NE(client.services().holders.sessKey(), u"popup"_s);
        popup.close();
    }
}

} // namespace
