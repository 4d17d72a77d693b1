#include "AccountTest.h"
#include "account/AdultAuthPage.h"
#include "account/SettingPage.h"
#include "hearts/HeartPopup.h"
#include "services/Messages.h"
#include "services/UserBlock.h"
#include "support/Channels.h"
#include "support/TestWindow.h"

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;

namespace {

const QString person = u"김새싹"_s;
const QString birthday = u"19900131"_s;
const QString phone = u"01012345678"_s;

const QString passed = u"인증이 완료되었습니다.\n로그인후 이용해 주세요."_s;
const QString spon = u"dealLive/spon"_s;

class AdultAuth : public AccountTest {
protected:
    void SetUp() override { client.startAs(seed::Unverified); }

    /// Opens the page on the settings tab and brings it to its last step.
    AdultAuthPage& atTheLastStep()
    {
        client.navigator().selectTab(Tab::Settings);
        auto& page = open<AdultAuthPage>(Route::AdultAuth);
        page.checkStep2(person, birthday, 0, phone);
        EXPECT_EVENTUALLY(page.step() == 3);
        return page;
    }

    /// Sends the number, held, and leaves the page with the back key while the check is on its way.
    devserver::Hold checkHeldAndLeave(const QString& number)
    {
        devserver::Hold check = server.http().holdNext(u"ownAuthPhone/check"_s);
        atTheLastStep().checkStep3(number);
        EXPECT_EQ(client.message(), messages::checking);
        client.back();
        client.await([&] { return check.arrived() && client.message().isNull(); }, u"the check"_s);
        return check;
    }
};

TEST_F(AdultAuth, EachStepHoldsUntilItsInputIsRight)
{
    auto& page = open<AdultAuthPage>(Route::AdultAuth);
    page.checkStep1({}, birthday);
    EXPECT_EQ(client.message(), u"이름을 입력하세요."_s);
    page.checkStep1(person, u"1990013"_s);
    EXPECT_EQ(client.message(), u"생년월일을 입력하세요."_s);
    EXPECT_EQ(page.step(), 1);
    page.checkStep1(person, birthday);

    page.checkStep2(person, birthday, 0, u"0101234567"_s);
    EXPECT_EQ(client.message(), u"휴대폰 번호를 입력하세요."_s);
    page.checkStep2(person, u"19901399"_s, 0, phone);
    client.awaitMessage(u"입력한 정보가 일치하지 않습니다."_s);
    server.http().rawNext(u"ownAuthPhone/send"_s, "");
    page.checkStep2(person, birthday, 0, phone);
    ASSERT_EVENTUALLY(client.message().isNull());
    EXPECT_EQ(page.step(), 2);
    page.checkStep2(person, birthday, 0, phone);
    ASSERT_EVENTUALLY(page.step() == 3);
    EXPECT_EQ(server.http().last(u"ownAuthPhone/send"_s).param("phoneCarrier"), u"SKT"_s);

    page.checkStep3(u"12345"_s);
    EXPECT_EQ(client.message(), u"인증 번호를 입력하세요."_s);
    const QString key = holders().sessKey();
    page.checkStep3(u"000000"_s);
    client.awaitMessage(u"인증 번호가 일치하지 않습니다."_s);
    EXPECT_EQ(holders().sessKey(), key);
    EXPECT_TRUE(loggedIn());
}

TEST_F(AdultAuth, ASuccessLogsOutEverywhereEvenIfThePageHasGone)
{
    auto& page = open<AdultAuthPage>(Route::AdultAuth, QVariantMap{{u"value"_s, u"adult"_s}});
    EXPECT_EQ(page.page_title(), u"휴대폰 성인 인증"_s);
    page.checkStep2(person, birthday, 0, phone);
    ASSERT_EVENTUALLY(page.step() == 3);

    auto answer = server.http().holdNext(u"ownAuthAdultPhone/check"_s);
    page.checkStep3(seed::VerificationNumber);
    client.back();
    ASSERT_EVENTUALLY(answer.arrived() && client.message().isNull());
    answer.release();

    client.awaitMessage(passed);
    EXPECT_FALSE(loggedIn());
    ASSERT_TRUE(holders().login_data);
    EXPECT_TRUE(holders().login_data->id.isEmpty());
    ASSERT_EVENTUALLY(server.http().count(u"logout"_s) == 1 && !server.app().isLoggedIn(seed::Unverified));
}

TEST_F(AdultAuth, ARefusalAfterThePageHasGoneIsShown)
{
    devserver::Hold check = checkHeldAndLeave(u"000000"_s);
    check.release();
    client.awaitMessage(u"인증 번호가 일치하지 않습니다."_s);
    EXPECT_TRUE(loggedIn());
}

// The record stays, but with no id it logs nobody in: the settings show a guest, and nothing asks for the user.
TEST_F(AdultAuth, APassedVerificationWhoseBoxIsCancelledLeavesAGuest)
{
    atTheLastStep().checkStep3(seed::VerificationNumber);
    client.awaitMessage(passed);
    client.cancel();
    ASSERT_TRUE(holders().login_data);
    const int infos = server.http().count(u"info"_s);

    TestWindow window(client);
    client.back();
    const UserBlock& user = *client.awaitPage<SettingPage>().user();
    window.await(u"loginEntry"_s);
    window.screenshot(u"settings-after-verification"_s);
    EXPECT_FALSE(user.loggedIn);
    EXPECT_FALSE(user.adult);
    processEvents();
    EXPECT_EQ(server.http().count(u"info"_s), infos);
    EXPECT_TRUE(client.message().isNull());

    tapChannel(client, seed::FreeChannel);
    EXPECT_EQ(client.message(), messages::loginRequired);
    EXPECT_EQ(server.http().count(u"dealLive/watch"_s), 0);
}

// The settings tab that the user went back to while the check was out shows a guest once it has been accepted.
TEST_F(AdultAuth, ThePageLeftForDuringTheCheckShowsAGuestAfterIt)
{
    TestWindow window(client);
    devserver::Hold check = checkHeldAndLeave(seed::VerificationNumber);
    const UserBlock& user = *client.awaitPage<SettingPage>().user();
    ASSERT_TRUE(user.loggedIn);
    check.release();
    client.awaitMessage(passed);
    client.cancel();
    window.await(u"loginEntry"_s);
    window.screenshot(u"settings-shown-through-the-check"_s);
    EXPECT_FALSE(user.loggedIn);
    EXPECT_FALSE(user.adult);
}

// The check's acceptance ends the login. So no entry is sent while the check is on its way, and no check while an
// entry is: the hearts are never spent for a room of a login that has ended.
TEST_F(AdultAuth, ACheckAndAnEntryWaitForEachOther)
{
    server.account(seed::Unverified).hearts = 100;
    devserver::Hold check = checkHeldAndLeave(seed::VerificationNumber);
    tapChannel(client, seed::PaidChannel);
    EXPECT_EQ(client.message(), messages::checking);
    check.release();
    client.awaitMessage(passed);
    EXPECT_EQ(server.http().count(spon) + server.http().count(u"dealLive/watch"_s), 0);
    EXPECT_EQ(server.account(seed::Unverified).hearts, 100);
}

TEST_F(AdultAuth, AnEntryOnItsWayHoldsTheCheckBack)
{
    server.account(seed::Unverified).hearts = 100;
    devserver::Hold paid = payHeld(server, client, [&] { tapChannel(client, seed::PaidChannel); });
    AdultAuthPage& page = atTheLastStep();
    page.checkStep3(seed::VerificationNumber);
    EXPECT_EQ(client.message(), messages::entering);
    EXPECT_EQ(server.http().count(u"ownAuthPhone/check"_s), 0);

    paid.release();
    ASSERT_EVENTUALLY(client.navigator().stack(Tab::Live).top().route == Route::BroadcastingView);
    EXPECT_EQ(holders().channel_now_data->idx, seed::PaidChannel);
    EXPECT_EQ(server.account(seed::Unverified).hearts, 90);
    EXPECT_TRUE(loggedIn());
}

// After an answer that cannot be read, the heart popup reads the balance again. That read was asked for under the
// login that the check then ends, so its answer brings nobody back.
TEST_F(AdultAuth, ABalanceReadThatAPassedCheckOvertakesBringsNobodyBack)
{
    server.account(seed::Unverified).hearts = 100;
    AdultAuthPage& page = atTheLastStep();
    HeartPopup& popup = *openMyAlertForHeart(client.services(), seed::FreeChannel, nullptr, {});
    ASSERT_EVENTUALLY(popup.heartsHeld() == u"100"_s);

    server.http().editNext(spon, [](QVariant& answer) { answer = QVariantList{answer}; });
    devserver::Hold info = server.http().holdNext(u"info"_s);
    popup.sendSingle(u"5"_s);
    client.confirm();
    ASSERT_EVENTUALLY(info.arrived());
    page.checkStep3(seed::VerificationNumber);
    client.awaitMessage(passed);
    info.release();

    ASSERT_EVENTUALLY(!popup.lock_on());
    EXPECT_FALSE(loggedIn());
    EXPECT_FALSE(holders().loggedIn());
    EXPECT_TRUE(holders().login_data->id.isEmpty());
}

} // namespace
