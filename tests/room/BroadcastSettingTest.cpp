/*
 * Tests the broadcast set-up from the visit to the Cast tab to the room that it opens. A visit
 * sends repository/read, whose answer fills what the caster has not touched in the form;
 * broadCastStart() then checks the form and hands a ChannelInfo to the room's page, which sends
 * mediaLive/start. Some tests click and type in a TestWindow, others call the form and page
 * directly. The dev server refuses, holds or edits only the next request of a kind, so that has to
 * be arranged, like the saved set-up, before the visit that is to meet it.
 */
#include "RoomFixture.h"
#include "account/AdultAuthPage.h"
#include "account/LoginPage.h"
#include "room/BroadcastSettingPage.h"
#include "services/APIService.h"
#include "services/GlobalFunctions.h"
#include "services/Messages.h"
#include "shell/PopupManager.h"

#include <QNetworkReply>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace pavilo;
using namespace pavilo::test;
using devserver::setPath;

namespace {

class BroadcastSetting : public testing::Test {
protected:
    const PageStack::Entry& top() { return client.navigator().stack(Tab::Cast).top(); }
    // value() gives a default ChannelInfo if the top page carries something else, so check the
    // route before trusting the fields.
    ChannelInfo handedOver() { return top().data.value<ChannelInfo>(); }

    QString refusalOf(BroadcastSettingPage& page)
    {
        // The last refusal is closed first, so the message returned can only come from this start.
        client.services().popups.closePopup();
        page.broadCastStart();
        EXPECT_EQ(top().route, Route::BroadcastSetting);
        return client.message();
    }

    DevServer server;
    TestClient client{server};
};

/// What the controls show, a "name value" for each.
QStringList shownBy(TestWindow& window)
{
    window.settle();
    QStringList shown;
    const auto property = [&](const char* name, const char* property) {
        return window.await(QString::fromLatin1(name)).property(property);
    };
    for (const char* name : {"bTitle", "bCategory", "userMax_ti", "bPwdValue"})
        shown << u"%1 %2"_s.arg(QString::fromLatin1(name), property(name, "text").toString());
    for (const char* name : {"bPwd", "bAdult"})
        shown << u"%1 %2"_s.arg(QString::fromLatin1(name), property(name, "checked").toString());
    for (const char* name : {"buttonbarViewMode", "bQuality"}) {
        // The label is looked up in the model by index; with nothing chosen, at -1, value() gives
        // an empty string.
        const QString label = property(name, "model").toStringList().value(property(name, "currentIndex").toInt());
        shown << u"%1 %2"_s.arg(QString::fromLatin1(name), label);
    }
    return shown;
}

/// What a start would hand over, and the preset it would publish with.
QStringList chosenIn(BroadcastForm& form)
{
    // The form writes into a scratch record, so nothing is started or handed over. The preset is
    // no part of that record and is added from the form.
    ChannelInfo record;
    form.setChannelInfo(record);
    return {record.title,      record.category,  QString::number(record.userMax),
            record.isAdult,    record.isPwd,     record.password,
            record.screenType, form.camQuality()};
}

TEST_F(BroadcastSetting, FilledInByHandItIsSavedAndHandedToTheRoom)
{
    client.startAs(seed::Viewer);
    TestWindow window(client);
    openSetUp(client);
    window.screenshot(u"set-up"_s);

    window.click(u"bTitle"_s);
    // The ampersand and the Hangul must come through the request's encoding unharmed; the saved
    // title below shows that they do.
    window.type(u"저녁 노래 & 수다"_s);
    window.click(u"bCategory"_s);
    window.click(u"게임"_s);
    window.click(u"팬클럽"_s);
    window.click(u"bFan"_s);
    const QString thirdLevel = client.services().holders.login_data->fanLevelNames[2];
    window.click(thirdLevel);
    window.click(u"userMax_ti"_s);
    // The 9 joins the 300 already in the box. Wherever the cursor stands, that makes a number in
    // the thousands, which is brought down to 500 in both the box and its slider value.
    window.type(u"9"_s);
    EXPECT_EQ(window.await(u"userMax_ti"_s).property("text"), u"500"_s);
    EXPECT_EQ(window.await(u"bUserMax"_s).property("value").toInt(), 500);
    window.click(u"bPwd"_s);
    // The letter is dropped and the rest cut to four digits, which leaves 1234.
    window.type(u"12a345"_s);
    window.click(u"bAdult"_s);
    window.click(u"세로화면(오픈베타)"_s);
    window.click(u"일반화질"_s);
    window.screenshot(u"set-up-filled"_s);
    window.click(u"btnStart"_s);

    ASSERT_EQ(top().route, Route::BroadcastingView);
    const ChannelInfo record = handedOver();
    EXPECT_EQ(record.casterId, seed::Viewer);
    EXPECT_EQ(record.greeting, server.account(seed::Viewer).nick + u" 님의 방송입니다."_s);
    EXPECT_EQ(record.isPwd, u"Y"_s);
    EXPECT_EQ(record.password, u"1234"_s);
    EXPECT_EQ(record.fanChannelLabel, thirdLevel);
    EXPECT_TRUE(record.isPortrait());
    // The view mode and the quality also go into vars, where the player looks for them.
    EXPECT_EQ(client.services().vars.screen_type, u"P"_s);
    EXPECT_EQ(client.services().vars.select_resolution, u"16_9_LD"_s);

    // The set-up is saved by a request that may still be on its way when the room opens.
    ASSERT_EVENTUALLY(server.http().count(u"repository/write"_s) == 1);
    // The whole map is compared, so it also shows what is not saved: the password, the view mode
    // and the quality. Values are sent instead of labels, and the fan level counts from one:
    // fanLevelNames[2] is level 3.
    EXPECT_EQ(server.account(seed::Viewer).setUp, (QVariantMap{{u"title"_s, u"저녁 노래 & 수다"_s},
                                                               {u"category"_s, u"game"_s},
                                                               {u"typeCast"_s, u"fan"_s},
                                                               {u"typeSave"_s, u"rec"_s},
                                                               {u"onAirCoin"_s, u"0"_s},
                                                               {u"fanLevel"_s, u"3"_s},
                                                               {u"adultYN"_s, u"Y"_s},
                                                               {u"watchLimit"_s, u"500"_s}}));
}

TEST_F(BroadcastSetting, WhatTheCasterChoseStandsAfterAnotherTabAndAStartThatGoesNowhere)
{
    const QString start = u"mediaLive/start"_s;
    // Needed for the last start of this test, which really goes on the air.
    server.startMedia();
    client.startAs(seed::Viewer);
    TestWindow window(client);
    openSetUp(client);
    window.click(u"bTitle"_s);
    window.type(u"새벽 라디오"_s);
    window.click(u"bCategory"_s);
    window.click(u"게임"_s);
    window.click(u"userMax_ti"_s);
    // End and three Backspaces clear the 300, so that 42 is not added to it.
    window.press(Qt::Key_End);
    for (int digit = 0; digit < 3; ++digit)
        window.press(Qt::Key_Backspace);
    window.type(u"42"_s);
    window.click(u"bPwd"_s);
    window.type(u"4321"_s);
    window.click(u"bAdult"_s);
    window.click(u"세로화면(오픈베타)"_s);
    window.click(u"일반화질"_s);
    const QStringList chosen = shownBy(window);
    // The snapshot is the yardstick for every later comparison, so it is checked itself first.
    ASSERT_EQ(chosen, (QStringList{u"bTitle 새벽 라디오"_s, u"bCategory 게임"_s, u"userMax_ti 42"_s,
                                   u"bPwdValue 4321"_s, u"bPwd true"_s, u"bAdult true"_s,
                                   u"buttonbarViewMode 세로화면(오픈베타)"_s, u"bQuality 일반화질"_s}));

    window.click(u"설정"_s);
    window.click(u"방송하기"_s);
    client.awaitPage<BroadcastSettingPage>();
    EXPECT_EQ(shownBy(window), chosen) << "after another tab";
    window.screenshot(u"set-up-after-another-tab"_s);

    // A start takes two steps: btnStart only opens the room, and the room's own button asks before
    // it sends anything. The answer decides whether a request goes out.
    const auto tapStart = [&](const char* answer) {
        window.click(u"btnStart"_s);
        client.awaitPage<BroadcastingViewPage>();
        window.click(u"startButton"_s);
        EXPECT_EQ(client.message(), u"방송을 시작하시겠습니까?"_s);
        window.click(QString::fromLatin1(answer));
    };
    tapStart("cancelButton");
    // The set-up can be compared only after the room has left the stack.
    expectRoomGone(client);
    EXPECT_EQ(shownBy(window), chosen) << "after the start prompt was cancelled";
    window.screenshot(u"set-up-after-cancel"_s);

    // Only the next start is refused, so the one after it goes through with the same form.
    server.http().refuseNext(start, u"잠시 후 다시 시도해 주세요."_s);
    tapStart("confirmButton");
    client.awaitMessage(u"잠시 후 다시 시도해 주세요."_s);
    expectRoomGone(client);
    window.click(u"confirmButton"_s);
    EXPECT_EQ(shownBy(window), chosen) << "after a refused start";
    window.screenshot(u"set-up-after-refusal"_s);

    tapStart("confirmButton");
    BroadcastingViewPage& room = awaitLiveRoom(client);
    // The values typed at the beginning must arrive after a tab change, a cancelled start and a
    // refused one. The password goes along here, though it is not part of the saved set-up.
    const devserver::Request request = server.http().last(start);
    EXPECT_EQ(request.param("set", "screenType"), u"P"_s);
    EXPECT_EQ(request.param("set", "passwordYN"), u"Y"_s);
    EXPECT_EQ(request.param("set", "password"), u"4321"_s);
    EXPECT_EQ(request.param("set", "title"), u"새벽 라디오"_s);
    EXPECT_EQ(request.param("set", "category"), u"game"_s);
    EXPECT_EQ(request.param("set", "adultYN"), u"Y"_s);
    EXPECT_EQ(request.param("set", "watchLimit"), u"42"_s);
    // This is the size that 일반화질 publishes with, so the choice has reached the player and not only
    // the request.
    EXPECT_EQ(publishedSize(room.channelInfo()), u"480,270"_s);
}

// The set-up itself sends an under-age caster to the verification, and must be as it was on the way back.
TEST_F(BroadcastSetting, TheFormOutlastsTheVerificationAndBelongsToItsUser)
{
    // The second user's title and chat server differ from the first one's, so a form or record
    // passed from one to the other would show.
    server.account(seed::Viewer).setUp = {{u"title"_s, u"별빛 방송"_s}, {u"chatServerName"_s, u"chat2"_s}};
    const auto logInAs = [this](const QString& id) {
        // The Cast tab is left first, so that coming back to it as a guest brings up the question.
        client.navigator().selectTab(Tab::Live);
        // This runs twice, and the server goes on counting, so the wait is for one more logout
        // than before.
        const int logouts = server.http().count(u"logout"_s);
        client.services().functions.goLogout();
        ASSERT_EVENTUALLY(server.http().count(u"logout"_s) > logouts);
        client.navigator().selectTab(Tab::Cast);
        client.awaitMessage(u"로그인 후 방송이 가능합니다.\n로그인 하시겠습니까?"_s);
        client.confirm();
        client.awaitPage<LoginPage>().loginClick(id, seed::Password);
    };
    client.startAs(seed::Unverified);
    // The reference is used only until the logout; later the form is fetched again through the
    // page.
    BroadcastForm& form = *openSetUp(client).form();
    form.title = u"첫 방송"_s;
    form.categoryChange(3);
    form.changeUserMax(u"42"_s);
    form.adult = form.locked = true;
    form.password = u"4321"_s;
    form.changeViewMode(1);
    form.castQualityChange(0);
    // Each value is set away from its default. The other user's form further down shows those
    // defaults: music, 300, N, L and 16_9_SD.
    const QStringList chosen = chosenIn(form);
    ASSERT_EQ(chosen, (QStringList{u"첫 방송"_s, u"game"_s, u"42"_s, u"Y"_s, u"Y"_s, u"4321"_s, u"P"_s, u"16_9_LD"_s}));

    client.awaitPage<BroadcastSettingPage>().broadCastStart();
    EXPECT_EQ(client.message(), u"만 19세미만 회원은 방송이 제한됩니다."_s);
    client.confirm();
    client.awaitPage<AdultAuthPage>();
    // Back from the verification without passing it, the caster must find the form as it was.
    client.back();
    EXPECT_EQ(chosenIn(*openSetUp(client).form()), chosen);

    logInAs(seed::Viewer);
    EXPECT_EQ(chosenIn(*openSetUp(client).form()),
              (QStringList{u"별빛 방송"_s, u"music"_s, u"300"_s, u"N"_s, u"N"_s, u""_s, u"L"_s, u"16_9_SD"_s}))
        << "another user has a form of their own";
    logInAs(seed::Unverified);
    // The form has outlasted two logouts and another user's visit.
    EXPECT_EQ(chosenIn(*openSetUp(client).form()), chosen);
    // The server's record, unlike the form, is read anew and must be this user's own again, not
    // the chat2 of the other.
    EXPECT_EQ(client.services().holders.repository_data->chatServerName, u"chat1"_s);
}

// However the first read goes, what the caster typed meanwhile stays, and the saved set-up fills in the rest.
struct FirstRead {
    // The first read fails, or is answered while another tab is shown, or is answered with the
    // page in view.
    enum How { Refused, AnsweredAfterLeaving, AnsweredWhileShown };
    const char* name;
    How how;
};

std::string firstReadName(const testing::TestParamInfo<FirstRead>& info)
{
    // GoogleTest makes this part of the test's name, so it may hold only letters, digits and
    // underscores.
    return info.param.name;
}

class FirstReadOfTheSetUp : public BroadcastSetting, public testing::WithParamInterface<FirstRead> { };

TEST_P(FirstReadOfTheSetUp, LeavesWhatTheCasterTypedMeanwhile)
{
    const QString read = u"repository/read"_s;
    // The title and the category will be overtaken by typing. The limit of 77 is left alone and
    // shows that the saved set-up did come in.
    server.account(seed::Caster).setUp = {
        {u"title"_s, u"어제의 제목"_s}, {u"category"_s, u"sports"_s}, {u"watchLimit"_s, u"77"_s}};
    client.startAs(seed::Caster);
    TestWindow window(client);
    // Also serves as the mark of the two held cases: it stays empty when the read is refused.
    std::optional<devserver::Hold> held;
    if (GetParam().how == FirstRead::Refused)
        server.http().refuseNext(read, u"잠시 점검 중입니다."_s);
    else
        held = server.http().holdNext(read);
    window.click(u"방송하기"_s);
    if (held) {
        // The read has reached the server but has no answer, so the typing below surely falls
        // between the two.
        ASSERT_EVENTUALLY(held->arrived());
    } else {
        client.awaitMessage(u"잠시 점검 중입니다."_s);
        window.click(u"confirmButton"_s);
    }
    window.click(u"bTitle"_s);
    window.type(u"오늘의 제목"_s);
    window.click(u"bCategory"_s);
    window.click(u"게임"_s);

    if (GetParam().how == FirstRead::AnsweredWhileShown) {
        held->release();
    } else {
        window.click(u"설정"_s);
        if (held) {
            held->release();
            // The answer has to be taken in while the page is out of sight; otherwise this case
            // would be no different from AnsweredWhileShown.
            ASSERT_EVENTUALLY(client.services().holders.repository_data);
        }
        window.click(u"방송하기"_s);
    }
    // The page is looked up at each try, since it may not be there yet after the change of tab.
    client.await(
        [&] {
            auto* page = client.page<BroadcastSettingPage>();
            return page && page->isLoaded();
        },
        u"the saved set-up"_s);
    // With the page in view the one held read is enough. In the other two cases the return to the
    // tab reads a second time.
    EXPECT_EQ(server.http().count(read), GetParam().how == FirstRead::AnsweredWhileShown ? 1 : 2);
    // Only the title, the category and the limit matter here, the first three that shownBy()
    // lists.
    EXPECT_EQ(shownBy(window).mid(0, 3),
              (QStringList{u"bTitle 오늘의 제목"_s, u"bCategory 게임"_s, u"userMax_ti 77"_s}));
    window.screenshot(u"set-up-after-a-late-read"_s);
}

INSTANTIATE_TEST_SUITE_P(, FirstReadOfTheSetUp,
                         testing::Values(FirstRead{"Refused", FirstRead::Refused},
                                         FirstRead{"AnsweredAfterLeaving", FirstRead::AnsweredAfterLeaving},
                                         FirstRead{"AnsweredWhileShown", FirstRead::AnsweredWhileShown}),
                         firstReadName);

TEST_F(BroadcastSetting, WhatTheServerChangesBetweenTwoVisitsReachesTheCastersRoom)
{
    const APIManager& holders = client.services().holders;
    server.startMedia();
    client.startAs(seed::Caster);
    // Typed by hand, this title must outlast the second read, while the server's other changes
    // come through.
    openSetUp(client).form()->title = u"저녁 방송"_s;
    EXPECT_FALSE(holders.event_data);
    // The tab has to be left, as only a new visit reads again.
    client.navigator().selectTab(Tab::Live);

    server.state().eventStep = u"run_rolling"_s;
    server.account(seed::Caster).setUp = {
        {u"chatServerName"_s, u"chat2"_s}, {u"chatKeepLimit"_s, 35}, {u"watchCommonLimit"_s, 800}};
    client.navigator().selectTab(Tab::Cast);
    // The record of the first read is still there, so the wait is for the new value and not for a
    // record as such.
    client.await([&] { return holders.repository_data->chatServerName == u"chat2"; }, u"the second read"_s);
    BroadcastForm& form = *client.awaitPage<BroadcastSettingPage>().form();
    EXPECT_EQ(form.title, u"저녁 방송"_s);
    EXPECT_EQ(form.watchCommonLimit(), 800);

    goLive(client);
    // The request must name the chat server of the second read, not the one known when the form
    // was first filled.
    EXPECT_EQ(server.http().last(u"mediaLive/start"_s).param("set", "chating"), u"chat2"_s);
    EXPECT_EQ(client.services().vars.chatKeepLimit, 35);
    // Each try moves the fake clock on by a second, until the ranking's timer has fired. The extra
    // parentheses make the two expressions a single argument of the macro.
    ASSERT_EVENTUALLY((client.fake.clock.advance(1s), server.http().count(u"getRealTimeRanking"_s) > 0));

    // An event that has ended since is gone from the next broadcast.
    server.state().eventStep.clear();
    // Leaving a live room asks first, hence the confirm. The return to the set-up then reads
    // again, and that answer has no event.
    client.back();
    client.confirm();
    expectRoomGone(client);
    EXPECT_EVENTUALLY(!holders.event_data);
}

// The read on the way back may be refused while the reason the room closed is on show: both are read, in turn.
TEST_F(BroadcastSetting, ARefusedReadAfterABroadcastWaitsForTheCloseReason)
{
    const QString refusal = u"잠시 점검 중입니다."_s;
    const QString closed = u"서버와의 통신이 끊어졌습니다."_s;
    server.startMedia();
    client.startAs(seed::Caster);
    goLive(client);
    const QString read = u"repository/read"_s;
    // goLive() has already read the set-up, so only a count above this one belongs to the return.
    const int reads = server.http().count(read);
    server.http().refuseNext(read, refusal);
    // Losing the media server closes the room, which leads back to the set-up and so to the
    // refused read.
    server.kill(devserver::Server::Media);
    expectRoomGone(client);
    // Until the refusal has come: then no request of the client's is left on its way.
    ASSERT_EVENTUALLY(server.http().count(read) > reads);
    client.await([&] { return client.services().api.http().findChildren<QNetworkReply*>().isEmpty(); },
                 u"the refused read"_s);
    // The refusal must have had its chance to push in front. Without this, the check below could
    // pass merely because it had not been shown yet.
    processEvents();
    EXPECT_EQ(client.message(), closed);
    client.confirm();
    client.awaitMessage(refusal);
    client.confirm();
}

// Two visits in quick succession: the first read, answered last, leaves what the second brought.
TEST_F(BroadcastSetting, OfTwoReadsAnsweredInReverseTheNewerStands)
{
    const QString read = u"repository/read"_s;
    const APIManager& holders = client.services().holders;
    client.startAs(seed::Caster);
    server.account(seed::Caster).setUp = {{u"title"_s, u"어제의 제목"_s}, {u"chatServerName"_s, u"chat1"_s}};
    // Holds are taken in order: the first visit's read gets older, the second visit's gets newer.
    devserver::Hold older = server.http().holdNext(read);
    devserver::Hold newer = server.http().holdNext(read);
    client.navigator().selectTab(Tab::Cast);
    // The saved set-up is replaced only after the first read has arrived, so the two reads lie on
    // either side of the change.
    ASSERT_EVENTUALLY(older.arrived());
    client.navigator().selectTab(Tab::Live);
    server.account(seed::Caster).setUp = {{u"title"_s, u"오늘의 제목"_s}, {u"chatServerName"_s, u"chat2"_s}};
    client.navigator().selectTab(Tab::Cast);
    ASSERT_EVENTUALLY(newer.arrived());

    newer.release();
    BroadcastSettingPage& page = openSetUp(client);
    // The older answer must change nothing visible, which leaves nothing to wait for. The session
    // key still changes when it is taken in, and so serves as the sign that it was.
    const QString key = holders.sessKey();
    older.release();
    ASSERT_EVENTUALLY(holders.sessKey() != key);
    processEvents();
    EXPECT_EQ(holders.repository_data->chatServerName, u"chat2"_s);
    EXPECT_EQ(page.form()->title, u"오늘의 제목"_s);
    // The late answer is passed over in silence, without a message to the caster.
    EXPECT_TRUE(client.message().isNull());
}

TEST_F(BroadcastSetting, EachPickerChoosesInItsDropDownOrInTheListPopup)
{
    client.startAs(seed::Viewer);
    TestWindow window(client);
    BroadcastSettingPage& page = openSetUp(client);
    // The fan picker is used only with this type of broadcast.
    window.click(u"팬클럽"_s);
    window.screenshotBothWays(u"set-up-fans"_s);
    // A caption and its icon keep clear of the list beside them.
    for (const auto& [caption, list] : {std::pair{"categoryPicker", "bCategory"}, std::pair{"fanPicker", "bFan"}}) {
        QQuickItem& area = window.await(QString::fromLatin1(caption));
        QQuickItem& beside = window.await(QString::fromLatin1(list));
        // The caption's children are measured in the coordinates of the list's parent, since only
        // there can their right edge be compared with the list's x. At least 12 must lie between
        // them.
        const QRectF drawn = area.mapRectToItem(beside.parentItem(), area.childrenRect());
        EXPECT_LE(drawn.right() + 12, beside.x()) << caption;
    }

    window.click(u"bCategory"_s);
    window.screenshot(u"set-up-categories"_s);
    window.click(u"스포츠"_s);
    EXPECT_EQ(window.await(u"bCategory"_s).property("text"), u"스포츠"_s);
    // A click on the list opens its drop-down, and one on the caption beside it opens a popup with
    // a title. Both must set the same value.
    window.click(u"categoryPicker"_s);
    EXPECT_TRUE(window.find(u"방송 분류를 선택하세요."_s));
    window.click(u"먹방"_s);
    EXPECT_EQ(window.await(u"bCategory"_s).property("text"), u"먹방"_s);

    const QStringList levels = client.services().holders.login_data->fanLevelNames;
    window.click(u"fanPicker"_s);
    EXPECT_TRUE(window.find(u"팬 등급을 선택하세요."_s));
    window.click(levels[3]);
    EXPECT_EQ(window.await(u"bFan"_s).property("text"), levels[3]);
    window.click(u"bFan"_s);
    window.click(levels[1]);
    EXPECT_EQ(window.await(u"bFan"_s).property("text"), levels[1]);
    window.screenshot(u"set-up-picked"_s);

    ChannelInfo record;
    page.form()->setChannelInfo(record);
    // The last choice counts, whichever way it was made: 먹방 from the popup, and levels[1] from the
    // drop-down, which is level 2 as levels count from one.
    EXPECT_EQ(record.category, u"eat"_s);
    EXPECT_EQ(record.fanChannelLevel, 2);
}

TEST_F(BroadcastSetting, SavedValuesComeBackAndLeaveAnOpenMessageAlone)
{
    // Numbers come both as strings and as plain integers. The watch limit of 900 is above the
    // common limit of 800, so the record below has 800.
    server.account(seed::Caster).setUp = {
        {u"title"_s, u"어제의 제목"_s}, {u"category"_s, u"sports"_s},   {u"typeCast"_s, u"fan"_s},
        {u"fanLevel"_s, u"4"_s},        {u"watchLimit"_s, u"900"_s},    {u"watchCommonLimit"_s, 800},
        {u"chatKeepLimit"_s, 35},       {u"chatServerURL"_s, u"own"_s}, {u"onAirCoin"_s, u"7"_s}};
    client.startAs(seed::Caster);
    // Opened before the visit, this message must still be on top once the saved values are in.
    client.services().popups.alert(u"방송이 종료 되었습니다."_s);

    enterCasterRoom(client, [this](BroadcastForm& form) {
        EXPECT_EQ(client.message(), u"방송이 종료 되었습니다."_s);
        // The saved level "4" counts from one, so it is the entry at index 3.
        EXPECT_EQ(form.fanLabel(), form.fanClass()[3].label);
        // Changing to a free broadcast has to take the fan level with it: the record has 0, not
        // the saved 4.
        form.castTypeChange(0);
        form.password = u"12"_s; // Its box is not ticked.
    });

    const QVariantMap record = handedOver().toMap();
    const QVariantMap expected{{u"title"_s, u"어제의 제목"_s},
                               {u"category"_s, u"sports"_s},
                               {u"channelType"_s, u"free"_s},
                               {u"fanChannelLevel"_s, 0},
                               {u"userMax"_s, 800},
                               {u"needCoin"_s, 7},
                               {u"isPwd"_s, u"N"_s},
                               {u"password"_s, u""_s},
                               {u"casterChatServer"_s, u"own"_s},
                               {u"deviceType"_s, QVariant::fromValue(nullptr)}};
    // Only the names listed above are compared; the record may hold others.
    for (const QString& name : expected.keys())
        EXPECT_EQ(record[name], expected[name]) << name.toStdString();
    EXPECT_EQ(client.services().vars.chatKeepLimit, 35);
    EXPECT_EQ(client.services().vars.select_resolution, u"16_9_SD"_s);
}

TEST_F(BroadcastSetting, ChecksComeInTheirOrder)
{
    server.account(seed::Viewer).setUp = {{u"category"_s, u""_s}};
    // Set before the client starts, so that the last of the checks, the one for a camera, also has
    // something to refuse.
    client.capture = std::make_unique<media::CaptureDevices>(QStringList{u"none"_s}, u"test"_s);
    client.startAs(seed::Viewer);
    BroadcastSettingPage& page = openSetUp(client);
    BroadcastForm& form = *page.form();
    UserRecord& user = *client.services().holders.login_data;
    // All that can be refused is wrong from here on, and is put right one item at a time. Each
    // message thus proves that its check comes before those still waiting: with the title mended,
    // the empty limit is named and not the short password.
    form.changeUserMax({});
    form.locked = true;
    form.password = u"123"_s;

    user.authBirthdayAdultYN = u"N"_s;
    EXPECT_EQ(refusalOf(page), u"만 19세미만 회원은 방송이 제한됩니다."_s);
    EXPECT_FALSE(client.popup<AlertPopup>()->cancellable());
    // An empty answer is not taken for under-age; only N is.
    user.authBirthdayAdultYN.clear();
    EXPECT_EQ(refusalOf(page), u"방송 제목을 적어주세요."_s);
    form.title = u"제목"_s;
    EXPECT_EQ(refusalOf(page), u"시청 인원을 넣어주세요."_s);
    form.changeUserMax(u"10"_s);
    EXPECT_EQ(refusalOf(page), u"비밀 번호는 4자리 숫자입니다."_s);
    // An empty password gets past this check although the form is still locked: the next message
    // is about the category.
    form.password.clear();
    EXPECT_EQ(refusalOf(page), u"방송분류를 선택 하셔야 합니다."_s);
    form.categoryChange(2);
    EXPECT_EQ(refusalOf(page), u"사용할수 있는 카메라가 없습니다."_s);

    // With authYN at N as well, confirming the message leads on to the verification. Before, with
    // the birthday's answer alone, it could not even be cancelled.
    user.authBirthdayAdultYN = user.authYN = u"N"_s;
    page.broadCastStart();
    client.confirm();
    EXPECT_EQ(top().route, Route::AdultAuth);
}

TEST_F(BroadcastSetting, AGuestIsAskedToLogIn)
{
    const QString question = u"로그인 후 방송이 가능합니다.\n로그인 하시겠습니까?"_s;
    client.startAsGuest();
    client.navigator().selectTab(Tab::Cast);
    client.awaitMessage(question);
    // The question from the visit is closed first, so this one comes from the start itself.
    EXPECT_EQ(refusalOf(client.awaitPage<BroadcastSettingPage>()), question);
    client.confirm();
    EXPECT_EQ(top().route, Route::Login);
}

// A passed verification keeps the record without its id: that is no login, so the start asks for one, not for
// another verification.
TEST_F(BroadcastSetting, AUserWhomAVerificationLoggedOutIsAskedToLogIn)
{
    const QString question = u"로그인 후 방송이 가능합니다.\n로그인 하시겠습니까?"_s;
    client.startAs(seed::Unverified);
    BroadcastSettingPage& page = openSetUp(client);
    page.form()->title = u"제목"_s;
    page.broadCastStart();
    EXPECT_EQ(client.message(), u"만 19세미만 회원은 방송이 제한됩니다."_s);
    client.confirm();
    auto& verification = client.awaitPage<AdultAuthPage>();
    verification.checkStep2(u"김새싹"_s, u"19900131"_s, 0, u"01012345678"_s);
    // The step moves on only with the server's answer, and the number can be entered only then.
    ASSERT_EVENTUALLY(verification.step() == 3);
    verification.checkStep3(seed::VerificationNumber);
    client.awaitMessage(u"인증이 완료되었습니다.\n로그인후 이용해 주세요."_s);
    // Declining here keeps the test on its way back to the set-up instead of going to the login.
    client.cancel();

    client.back();
    client.awaitMessage(question);
    client.cancel();
    // The record is still there without its id, so this must ask for a login as it does for a
    // guest, not report the age again.
    EXPECT_EQ(refusalOf(client.awaitPage<BroadcastSettingPage>()), question);
    client.confirm();
    EXPECT_EQ(top().route, Route::Login);
}

TEST_F(BroadcastSetting, NoStartWhileAVerificationsCheckIsOut)
{
    client.startAs(seed::Unverified);
    BroadcastSettingPage& page = openSetUp(client);
    page.form()->title = u"제목"_s;
    page.broadCastStart();
    client.confirm();
    auto& verification = client.awaitPage<AdultAuthPage>();
    verification.checkStep2(u"김새싹"_s, u"19900131"_s, 0, u"01012345678"_s);
    ASSERT_EVENTUALLY(verification.step() == 3);
    // Set up only after the second step, so that it catches the check of the number entered next.
    devserver::Hold check = server.http().holdNext(u"ownAuthPhone/check"_s);
    verification.checkStep3(seed::VerificationNumber);
    client.back();
    // With no message left open, the one read below can only come from the start.
    client.await([&] { return check.arrived() && client.message().isNull(); }, u"the check"_s);

    client.awaitPage<BroadcastSettingPage>().broadCastStart();
    EXPECT_EQ(client.message(), messages::checking);
    EXPECT_EQ(top().route, Route::BroadcastSetting);
    client.confirm();
    // The answer is still reported, though the page that asked for it has been left.
    check.release();
    client.awaitMessage(u"인증이 완료되었습니다.\n로그인후 이용해 주세요."_s);
}

TEST_F(BroadcastSetting, NoStartWithoutTheSavedSetUpOrTheChosenPreset)
{
    client.startAs(seed::Caster);
    server.http().refuseNext(u"repository/read"_s, u"잠시 점검 중입니다."_s);
    client.navigator().selectTab(Tab::Cast);
    client.awaitMessage(u"잠시 점검 중입니다."_s);
    auto& unloaded = client.awaitPage<BroadcastSettingPage>();
    // The form can be filled in without the saved set-up, so the missing title is not what stops
    // this start.
    unloaded.form()->title = u"제목"_s;
    EXPECT_TRUE(refusalOf(unloaded).startsWith(u"방송 설정을 불러오지 못했습니다."));

    // Takes one preset out of the next answer. It has to be arranged before the tab is entered
    // again, which sends that read.
    server.http().editNext(u"repository/read"_s,
                           [](QVariant& answer) { setPath(answer, u"data.videoConfig.VP6.16_9_SD"_s, {}); });
    client.navigator().selectTab(Tab::Live);
    BroadcastSettingPage& page = openSetUp(client);
    EXPECT_EQ(page.form()->qualities(), QStringList{u"일반화질"_s});
    // The default 16_9_SD is the preset that was taken out. The form then has no choice at all
    // instead of moving to the one that is left, and the caster has to make it.
    EXPECT_EQ(page.form()->qualityIndex(), -1);
    EXPECT_TRUE(refusalOf(page).startsWith(u"선택한 화질로는"));
    page.form()->castQualityChange(0);
    page.broadCastStart();
    EXPECT_EQ(top().route, Route::BroadcastingView);
}

TEST_F(BroadcastSetting, BothPermissionsAreAskedForOnceAndARefusalCanBeRetried)
{
    using enum Device::Permission;
    FakeDevice& phone = client.fake.device;
    // Nothing is granted at first, and both requests will be turned down.
    phone.granted = {};
    phone.refused = {Camera, Microphone};
    client.startAs(seed::Caster);
    BroadcastSettingPage& page = openSetUp(client);

    page.broadCastStart();
    // The second start comes while the first is still waiting for its answer, and must not ask
    // again.
    page.broadCastStart();
    client.awaitMessage(u"카메라 사용권한을 허가하여야 합니다."_s);
    phone.refused = {Microphone};
    page.broadCastStart();
    client.awaitMessage(u"마이크 사용권한을 허가하여야 합니다."_s);
    phone.refused = {};
    enterCasterRoom(client);
    // The double start asks for the camera once and is refused. The next gets the camera and is
    // refused the microphone, and the last asks for the microphone alone, since the camera is
    // already granted.
    EXPECT_EQ(phone.permissionRequests, (QList{Camera, Camera, Microphone, Microphone}));
}

TEST_F(BroadcastSetting, AShorterCategoryListSendsTheChosenRowsOwnValue)
{
    // No server or page is needed: the form is built by itself, and the label and the value have
    // to come from the same row of its own list.
    BroadcastForm form(u"ravik"_s, {}, {});
    form.categoryChange(5);
    ChannelInfo record;
    form.setChannelInfo(record);
    EXPECT_EQ(form.categoryLabel(), u"예체능"_s);
    EXPECT_EQ(record.category, u"sports"_s);
}

} // namespace
