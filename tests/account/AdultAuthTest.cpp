#include "AccountTest.h"
#include "account/AdultAuthPage.h"

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;

namespace {

const QString person = u"김새싹"_s;
const QString birthday = u"19900131"_s;
const QString phone = u"01012345678"_s;

class AdultAuth : public AccountTest {
protected:
    void SetUp() override { client.startAs(seed::Unverified); }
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

    client.awaitMessage(u"인증이 완료되었습니다.\n로그인후 이용해 주세요."_s);
    EXPECT_FALSE(loggedIn());
    ASSERT_TRUE(holders().login_data);
    EXPECT_TRUE(holders().login_data->id.isEmpty());
    ASSERT_EVENTUALLY(server.http().count(u"logout"_s) == 1 && !server.app().isLoggedIn(seed::Unverified));
}

} // namespace
