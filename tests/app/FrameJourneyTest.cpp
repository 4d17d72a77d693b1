/*
 * Drives the client through its window, with clicks and keys, to check the frame around the pages:
 * the tabs, the guard on them, the way back, and the popups. The tests read the result from the
 * navigator, the current message, the fake device and the answers given to callbacks. The last one
 * measures popups on an upright and on a turned screen.
 */
#include "chat/MemberKickOutPopUp.h"
#include "chat/PolicePopup.h"
#include "chat/ViewerListModel.h"
#include "model/Config.h"
#include "model/GlobalVars.h"
#include "services/APIManager.h"
#include "shell/GenericPopups.h"
#include "shell/LocalStore.h"
#include "shell/PopupManager.h"
#include "shell/SharedObj.h"
#include "support/TestClient.h"
#include "support/TestWindow.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pavilo;
using namespace pavilo::test;

namespace {

const QString loginPrompt = u"로그인 후 이용 가능합니다.\n로그인 하시겠습니까?"_s;
const QString exitPrompt = u"프로그램을 종료하시겠습니까?"_s;

class FrameJourney : public testing::Test {
protected:
    DevServer server;
    TestClient client{server};
};

TEST_F(FrameJourney, FirstRunTabsGuardAndExit)
{
    // launch() is used and not startAsGuest(), because the permission page of a first run is part
    // of what is tested.
    client.launch();
    TestWindow window(client);
    window.screenshot(u"permission"_s);
    window.click(u"confirmButton"_s);
    EXPECT_TRUE(client.services().store.permissionOn());
    ASSERT_EVENTUALLY(client.services().vars.mainComp);

    window.click(u"즐겨찾기"_s);
    EXPECT_EQ(client.message(), loginPrompt);
    EXPECT_EQ(client.navigator().selectedTab(), Tab::Live);
    // The refused click leaves the selected tab on Live while select_view holds 2, so the two
    // cannot stand in for each other.
    EXPECT_EQ(client.services().vars.select_view, 2);
    window.screenshot(u"guard"_s);
    window.click(u"cancelButton"_s);

    window.click(u"설정"_s);
    EXPECT_EQ(client.navigator().selectedTab(), Tab::Settings);
    window.settle();
    // From another tab the key leads back to Live without a question. Only from Live, further
    // down, does it ask about leaving.
    window.press(Qt::Key_Escape);
    EXPECT_EQ(client.navigator().selectedTab(), Tab::Live);
    EXPECT_TRUE(client.message().isNull());

    window.settle();
    window.press(Qt::Key_Escape);
    EXPECT_EQ(client.message(), exitPrompt);
    window.press(Qt::Key_Return);
    EXPECT_EQ(client.fake.device.exits, 1);
}

TEST_F(FrameJourney, PopupsAreModalAndHandBackTheirAnswers)
{
    client.startAsGuest();
    TestWindow window(client);
    window.settle();
    QQuickItem& settingsTab = window.await(u"설정"_s);
    SharedObj& sharedObj = client.services().sharedObj;
    QVariantList answers;
    // Gathers the answers of all the popups in the order given, with a fixed word in place of the
    // data when one is cancelled.
    const auto record = [&](bool commit, const QVariant& data) { answers << (commit ? data : u"cancelled"_s); };

    sharedObj.nativeTextinputDigStart(u"알림"_s, u"비밀번호를 입력하세요"_s, &window, record);
    // The tab lies beneath the open popup, so this click must not switch to it.
    window.click(settingsTab);
    EXPECT_EQ(client.navigator().selectedTab(), Tab::Live);
    window.type(u"12가"_s);
    window.screenshotBothWays(u"password"_s);
    window.press(Qt::Key_Return);

    sharedObj.openMyAlertForList(u"방송 분류를 선택하세요."_s, CollectionManager::category(u"ravik"_s), &window,
                                 record);
    window.screenshot(u"list-choice"_s);
    window.click(u"예체능"_s);

    sharedObj.openMyAlertAdult(&window, record);
    window.screenshotBothWays(u"adult-notice"_s);
    window.click(u"cancelButton"_s);
    // The typed text comes back as it was entered, the list choice as the number 5 and not as its
    // label.
    EXPECT_EQ(answers, (QVariantList{u"12가"_s, 5, u"cancelled"_s}));

    // The Enter that raises a question must not also answer it.
    QTest::keyPress(&window, Qt::Key_Return);
    // Raised between press and release, so that the release arrives with the popup already open.
    client.services().popups.progress(u"<b>로딩중입니다.</b>"_s, &window);
    window.screenshot(u"progress"_s);
    QTest::keyRelease(&window, Qt::Key_Return);
    EXPECT_FALSE(client.message().isNull());
}

TEST_F(FrameJourney, SharedPopupsTakeTheirShareOfTheScreen)
{
    client.startAs(seed::Viewer);
    TestWindow window(client);
    Services& services = client.services();
    const ViewerListModel viewers(services.holders.event_ranking_data, services.config.PARTNER_CODE);
    using Opener = std::function<Popup*()>;
    // These three capture locals by reference and the table below refers to them, so they must
    // outlive its loop.
    const Opener gift = [&] { return services.sharedObj.openMyAlertForPresent(u"1"_s, &window, {}); };
    const Opener report = [&] { return openMyAlertForPolice(services, u"1"_s, &window); };
    const Opener kick = [&] { return openMyAlertForKick(services, viewers, &window, {}); };

    // The width, and the least height, on a screen of 1080 × 1848 upright and 1920 × 1008 turned.
    const struct {
        // Gift takes 864 of 1080, or 80 percent, of the width upright, and 806 of 1920, or 42
        // percent, turned. A height of 0 sets no lower bound.
        const char* name;
        const Opener& open;
        QSizeF upright;
        QSizeF turned;
    } cases[] = {
        {"gift", gift, {864, 554}, {806, 576}},
        {"report", report, {972, 0}, {960, 0}},
        {"kick", kick, {924, 540}, {960, 504}},
    };
    for (const auto& c : cases) {
        for (const bool turned : {false, true}) {
            client.fake.device.setAspectRatio(turned ? Device::AspectRatio::Landscape : Device::AspectRatio::Portrait);
            window.settle();
            Popup* popup = c.open();
            window.settle();
            // The popup just opened is the last child, as later siblings are added at the end. It
            // is closed before the next one opens, so that this keeps finding the right card.
            const QQuickItem& card = *window.front().childItems().last();
            const QSizeF size = turned ? c.turned : c.upright;
            EXPECT_NEAR(card.width(), size.width(), 1) << c.name << (turned ? " turned" : "");
            EXPECT_GE(card.height(), size.height() - 1) << c.name << (turned ? " turned" : "");
            popup->close();
        }
    }
}

} // namespace
