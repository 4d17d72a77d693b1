/*
 * Plays account flows from end to end, with a client and a server that both run inside the test.
 * Input goes through a window as clicks and keys, except in the keyring test, which calls the
 * login page directly. The flows cross restarts: client.quit() followed by another start reads
 * back what the earlier run stored. Results are checked on both sides, in the client's state and
 * in what the server has received.
 */
#include "AccountTest.h"
#include "account/LoginPage.h"
#include "support/Channels.h"
#include "support/TestWindow.h"

#include <QDirIterator>
#include <QtTest/qtest_gui.h>

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;

namespace {

class AccountJourney : public AccountTest {
protected:
    /// Types into the field once it has the keyboard, and leaves it by that key.
    void fill(TestWindow& window, const QString& field, const QString& text, Qt::Key leave = Qt::Key_Return)
    {
        // Keys go to whichever item has the focus, so typing before the field has it would lose
        // the text or put it elsewhere.
        client.await([&] { return window.await(field).hasActiveFocus(); }, u"the keyboard in "_s + field);
        window.type(text);
        window.press(leave);
    }

    // Joins the contents of all readable files below the client's profile, so a search finds a
    // text whichever file it was written to.
    QString storedText() const
    {
        QByteArray bytes;
        for (QDirIterator files(client.profile.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            if (QFile file(files.next()); file.open(QIODevice::ReadOnly))
                bytes += file.readAll();
        }
        return QString::fromUtf8(bytes);
    }
};

TEST_F(AccountJourney, LogInRestartAndBeLoggedInAutomatically)
{
    client.startAsGuest();
    {
        TestWindow window(client);
        window.click(u"설정"_s);
        window.screenshot(u"settings-guest"_s);
        window.click(u"loginEntry"_s);
        window.screenshot(u"login"_s);
        window.click(u"formAutoLogin"_s);
        window.click(u"userId"_s);
        fill(window, u"userId"_s, seed::Viewer, Qt::Key_Tab);
        fill(window, u"userPw"_s, u"mistyped"_s);
        window.click(u"confirmButton"_s);
        EXPECT_FALSE(window.await(u"userPw"_s).hasActiveFocus());
        window.click(u"userPw"_s);
        // Selects the mistyped password, so that the right one replaces it instead of being
        // appended.
        QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
        fill(window, u"userPw"_s, seed::Password);
        // The login on the server and the stored password are awaited together, since quitting
        // before the password is kept would leave nothing for the automatic login.
        ASSERT_EVENTUALLY(server.app().isLoggedIn(seed::Viewer) && store().hasPw());
        EXPECT_EQ(client.navigator().selectedTab(), Tab::Live);
    }
    client.quit();
    // The first login has to be gone from the server, or the last check of this test could pass on
    // it instead of on the automatic one.
    ASSERT_EVENTUALLY(!server.app().isLoggedIn(seed::Viewer));
    // Finding the id shows that the search does reach the stored data, which gives the missing
    // password on the next line its meaning.
    EXPECT_TRUE(storedText().contains(seed::Viewer));
    EXPECT_FALSE(storedText().contains(seed::Password));

    // Starting as a guest types no login, so the one expected next can come only from the store.
    client.startAsGuest();
    ASSERT_TRUE(loggedIn());
    EXPECT_EQ(holders().login_data->id, seed::Viewer);
    EXPECT_EVENTUALLY(server.app().isLoggedIn(seed::Viewer));
}

// A login by hand while the keyring is out keeps the password sealed before for the same id; where none can be kept,
// the user hears so at the login, and not only when the automatic login fails to come.
TEST_F(AccountJourney, ALoginByHandWhileTheKeyringIsOutKeepsWhatItCan)
{
    const QString notKept = u"비밀번호를 저장할 수 없어\n자동 로그인이 되지 않습니다."_s;
    FakeKeyStorage& keyring = client.fake.keyStorage;
    // Were the other's password kept, the viewer's automatic login would send it.
    server.account(seed::Viewer2).password = u"viewer2-own"_s;
    for (const QString& before : {seed::Viewer, seed::Viewer2}) {
        SCOPED_TRACE(before.toStdString());
        // The first round logs in by hand with the id whose password was sealed before, the second
        // with a different one.
        const bool sameId = before == seed::Viewer;
        client.startAs(before);
        client.quit();

        // The password sealed in the run before cannot be opened now, so the client comes up
        // without a login.
        keyring.mode = FakeKeyStorage::Mode::Unavailable;
        client.startAsGuest();
        ASSERT_FALSE(loggedIn());
        {
            TestWindow window(client);
            const int links = server.http().count(u"link"_s);
            auto& page = open<LoginPage>(Route::Login);
            ASSERT_TRUE(page.autoLogin());
            page.loginClick(seed::Viewer, seed::Password);
            client.await([&] { return loggedIn() && server.http().count(u"link"_s) > links; }, u"the login"_s);
            if (sameId) {
                // Gives a message that is already on its way the chance to appear before its
                // absence is checked.
                processEvents();
                EXPECT_TRUE(client.message().isNull());
            } else {
                client.awaitMessage(notKept);
                window.screenshot(u"login-password-not-kept"_s);
            }
        }
        client.quit();

        keyring.mode = FakeKeyStorage::Mode::Working;
        const int logins = server.http().count(u"login"_s);
        client.startAsGuest();
        EXPECT_EQ(loggedIn(), sameId);
        // With the same id the sealed password is still good and is sent once; after the change of
        // id no login request goes out at all.
        EXPECT_EQ(server.http().count(u"login"_s), logins + (sameId ? 1 : 0));
        EXPECT_EQ(store().autoLogin(), sameId);
        client.quit();
    }
}

TEST_F(AccountJourney, VerifyByPhoneLogInAgainAndEnterAnAdultChannel)
{
    server.feed(seed::AdultChannel);
    client.startAs(seed::Unverified);
    TestWindow window(client);
    tapChannel(client, seed::AdultChannel);
    client.awaitMessage(u"19금 방송입니다.\n성인 인증 후 시청이 가능합니다."_s);
    window.click(u"인증하기"_s);

    window.screenshot(u"verify-1"_s);
    fill(window, u"bName"_s, u"김새싹"_s, Qt::Key_Tab);
    fill(window, u"birthday"_s, u"19900131"_s);
    window.click(u"btnStep1"_s);
    ASSERT_EVENTUALLY(window.await(u"bNum"_s).hasActiveFocus());
    window.click(u"여자"_s);
    window.click(u"vgMsp"_s);
    // This choice is the one that has to arrive at the server as KTM.
    window.click(u"KT 알뜰폰"_s);
    window.click(u"bNum"_s);
    window.screenshot(u"verify-2"_s);
    fill(window, u"bNum"_s, u"010-1234-5678"_s);
    window.click(u"btnStep2"_s);
    window.await(u"bConfirm"_s);
    window.screenshot(u"verify-3"_s);
    fill(window, u"bConfirm"_s, seed::VerificationNumber);
    window.click(u"btnStep3"_s);

    const devserver::Request sent = server.http().last(u"ownAuthPhone/send"_s);
    const QStringList personal{sent.param("name"), sent.param("birthday"), sent.param("phone")};
    // The phone number was typed with hyphens and has to be sent as bare digits.
    EXPECT_EQ(personal, (QStringList{u"김새싹"_s, u"19900131"_s, u"01012345678"_s}));
    EXPECT_EQ(sent.param("gender"), u"F"_s);
    EXPECT_EQ(sent.param("phoneCarrier"), u"KTM"_s);

    client.awaitMessage(u"인증이 완료되었습니다.\n로그인후 이용해 주세요."_s);
    // Passing the verification ends the login, on the server too, so the adult channel needs a new
    // one.
    ASSERT_EVENTUALLY(server.http().count(u"logout"_s) == 1 && !server.app().isLoggedIn(seed::Unverified));
    window.click(u"confirmButton"_s);
    client.awaitPage<LoginPage>();
    // The password alone is enough here, as the page already holds the id.
    fill(window, u"userPw"_s, seed::Password);
    ASSERT_EVENTUALLY(server.app().isLoggedIn(seed::Unverified));

    enterChannel(client, seed::AdultChannel);
    EXPECT_EQ(holders().channel_now_data->idx, seed::AdultChannel);
    // Neither the personal details nor the verification number may be left in a file of the
    // profile.
    for (const QString& secret : personal + QStringList{seed::VerificationNumber})
        EXPECT_FALSE(storedText().contains(secret));
}

} // namespace
