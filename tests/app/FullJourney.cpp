/*
 * Plays a whole visit to the service against servers whose answers a rewrite may spoil, from
 * start-up through browsing, watching and broadcasting to verification. Steps go through on(),
 * which acts only if the expected page is showing and then hands over to finishStep() to let
 * answers and time pass, draw and report. One flag, m_rewriting, decides whether answers are
 * rewritten: it is off while recoverAs() or restart() puts the client in order and on for the
 * steps themselves. Chapters after the first begin with recoverAs(), so they don't depend on how
 * the one before ended.
 */
#include "FullJourney.h"

#include "Answers.h"
#include "account/AdultAuthPage.h"
#include "account/LoginPage.h"
#include "chat/MemberKickOutPopUp.h"
#include "chat/PolicePopup.h"
#include "hearts/HeartPopUpMobile.h"
#include "hearts/HeartPopup.h"
#include "lists/BjRankingListPage.h"
#include "lists/FavorListPage.h"
#include "lists/LiveListPage.h"
#include "lists/MainNaviPage.h"
#include "model/GlobalVars.h"
#include "room/BroadcastSettingPage.h"
#include "room/BroadcastingViewPage.h"
#include "services/APIManager.h"
#include "services/Application.h"
#include "services/GlobalFunctions.h"
#include "shell/GenericPopups.h"
#include "shell/LocalStore.h"
#include "shell/PopupManager.h"
#include "support/Channels.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo::test {

using Room = BroadcastingViewPage;

FullJourney::FullJourney(devserver::Rewrite rewrite)
{
    // The hook stays in the server for good, and the flag is read at each answer. Answers sent
    // while it is off are neither changed nor recorded in the names.
    m_server.setRewrite([this, rewrite = std::move(rewrite)](const QString& name, QVariant& value) {
        if (!m_rewriting)
            return;
        m_names << name;
        rewrite(name, value);
    });
    m_server.state().eventStep = u"run_rolling"_s;
    // The viewer is made a manager of the room where watch() goes on to moderate().
    m_server.state().setManager(m_server.channel(seed::FreeChannel).casterId, seed::Viewer);
    m_server.feed(seed::FreeChannel);
}

void FullJourney::run()
{
    // This has to come first: it creates the window, which finishStep() uses without a check.
    startUp();
    logIn();
    browse();
    watch();
    broadcast();
    verify();
}

void FullJourney::startUp()
{
    restart();
    // Switched on between restart() and launch(), so that even the first answers of start-up are
    // rewritten.
    m_rewriting = true;
    m_client.launch();
    finishStep(u"start-up"_s);
    on<LiveListPage>(u"live"_s, [](auto& page) { page.list()->orderByChangeHandler(0); });
}

void FullJourney::logIn()
{
    recoverAs({});
    m_client.services().app.goLogin();
    on<LoginPage>(u"login"_s, [](auto& page) { page.loginClick(seed::Viewer, seed::Password); });
    finishStep(u"logged-in"_s);
}

void FullJourney::browse()
{
    recoverAs(seed::Viewer);
    on<LiveListPage>(u"live-newest"_s, [](auto& page) { page.list()->orderByChangeHandler(1); });
    on<LiveListPage>(u"menu"_s, [](auto& page) { page.openMenu(); });
    on<MainNaviPage>(u"items"_s, [](auto& page) { page.listClickHandler(u"item"_s); });
    m_client.navigator().selectTab(Tab::Settings);
    finishStep(u"settings"_s);

    m_client.navigator().selectTab(Tab::Favor);
    on<FavorListPage>(u"favourites"_s, [](auto& page) { page.list()->orderByChangeHandler(2); });
    on<FavorListPage>(u"favourite"_s, [](auto& page) { page.list()->select(0); });
    on<FavorListPage>(u"gift"_s, [](auto& page) { page.list()->giveHearts(0); });
    // The popup may not have come, as when the answer it needs was spoilt. The gift is then left
    // out and the journey goes on.
    if (auto* gift = m_client.popup<HeartPopUpMobile>())
        gift->give(u"3"_s);
    confirm();
    on<FavorListPage>(u"favourite-removed"_s, [this](auto& page) {
        // The question is answered inside the action, because finishStep() would otherwise take it
        // down unanswered.
        page.list()->channelDelete(0);
        confirm();
    });

    m_client.navigator().selectTab(Tab::Ranking);
    for (int type = 0; type < BjRankingListPage::typeLabels().size(); ++type)
        on<BjRankingListPage>(u"ranking-%1"_s.arg(type), [type](auto& page) { page.orderByChangeHandler(type); });
    on<BjRankingListPage>(u"ranking-entry"_s, [](auto& page) { page.clickPlayLive(0); });
}

void FullJourney::verify()
{
    recoverAs(seed::Viewer);
    m_client.navigator().selectedStack().push(Route::AdultAuth);
    on<AdultAuthPage>(u"verify"_s, [](auto& page) {
        page.checkStep1(u"김새싹"_s, u"19900131"_s);
        page.checkStep2(u"김새싹"_s, u"19900131"_s, 0, u"01012345678"_s);
    });
    // A step of its own, since the one before ends by waiting for the answers to the first two
    // checks.
    on<AdultAuthPage>(u"verified"_s, [](auto& page) { page.checkStep3(seed::VerificationNumber); });
}

void FullJourney::watch()
{
    // The free channel comes last, as the rest of the chapter takes place there.
    for (const QString& code : {seed::PaidChannel, seed::OtherServerChannel, seed::FreeChannel})
        enter(code);
    // The steps below need a room in which the viewer is listed. If rewritten answers prevented
    // that, the room is entered once more with sound ones.
    if (auto* room = m_client.page<Room>(); !room || !room->chatComponent()->viewers()->find(seed::Viewer)) {
        recoverAs(seed::Viewer);
        // Has to follow recoverAs(), which leaves rewriting switched on. It stays off until the
        // stream is decided, so that the whole entry gets sound answers.
        m_rewriting = false;
        reloadList();
        enterChannel(m_client, seed::FreeChannel);
        awaitStream();
        m_rewriting = true;
    }

    hearOthers(seed::FreeChannel);
    inRoom(u"recommended"_s, [](Room& room) { room.chatComponent()->recommendHandler(); });
    inRoom(u"bookmarked"_s, [](Room& room) { room.chatComponent()->addMarkList(); });
    spendHearts();
    moderate();
    m_client.fake.device.setDeviceOrientation(Device::Orientation::RotatedRight);
    finishStep(u"turned"_s);
    m_client.fake.device.setDeviceOrientation(Device::Orientation::Default);
    switchChannel();
}

void FullJourney::broadcast()
{
    recoverAs(seed::Viewer);
    m_client.navigator().selectTab(Tab::Cast);
    finishStep(u"set-up"_s);
    on<BroadcastSettingPage>(u"categories"_s, [](auto& page) { page.pickCategory(); });
    if (auto* categories = m_client.popup<listSelectPopUp>())
        categories->choose(0);
    on<BroadcastSettingPage>(u"preview"_s, [](auto& page) {
        // A title that is already there is kept; an empty one is filled in before the broadcast is
        // started.
        if (page.form()->title.isEmpty())
            page.form()->title = u"시험 방송"_s;
        page.broadCastStart();
    });
    inRoom(u"going-live"_s, [this](Room& room) {
        room.broadcastingStartAlert();
        confirm();
    });
    awaitStream();

    // The channel is there only if going live got through to the server. The code is passed as a
    // string of its own, not tied to the channel's lifetime.
    if (const devserver::Channel* own = m_server.state().findChannelOf(seed::Viewer))
        hearOthers(QString(own->code));
    moderate();
    inRoom(u"ended"_s, [this](Room& room) {
        room.closeBroadcast();
        m_client.await([this] { return !m_client.page<Room>(); }, u"the room to close"_s);
    });
}

LiveList& FullJourney::reloadList()
{
    LiveList& list = awaitLiveList(m_client);
    list.init();
    awaitRows(m_client, list);
    return list;
}

void FullJourney::enter(const QString& code)
{
    recoverAs(seed::Viewer);
    LiveList& list = reloadList();
    // A message left by the reload is taken down first, so that confirm() below meets the one from
    // this entry.
    m_client.services().popups.closePopup();
    for (int row = 0; row < list.rows()->rowCount(); ++row) {
        // The channel is looked up by its code, as its row may differ from one answer to the next.
        // If it isn't listed, nothing is clicked and the steps below find no entry to wait for.
        if (list.rows()->at(row)->channelObj.idx == code) {
            list.channelClick(row);
            break;
        }
    }
    confirm(); // the entry fee
    awaitStream();
}

void FullJourney::hearOthers(const QString& code)
{
    devserver::ChatRoom& chat = m_server.room(code);
    int level = 0;
    for (const char* regular : seed::Regulars) {
        const QString id = QString::fromLatin1(regular);
        // Permissions run from 0 to 5 and start over. The level is raised here, before the hearts:
        // the first regular joins with permission 0 and sends none, the second joins with 1 and
        // sends 222, the fourth joins with 3 and sends 444.
        chat.join(id, {{u"permission"_s, level++ % 6}});
        chat.say(id, u"안녕하세요"_s);
        if (level % 2 == 0)
            chat.sendHearts(id, 111 * level);
    }
    drawLines(u"chat"_s);

    chat.loseLine(chat.textLine(u"nabi"_s, u"못 들은 말"_s));
    // Each from one who may say it: the caster announces who enters.
    const QString casterId = m_server.channel(code).casterId;
    const std::pair<const char*, QString> infos[] = {{"vipIn", casterId},       {"kingFan", casterId},
                                                     {"rankerIn", casterId},    {"managerIn", seed::Manager},
                                                     {"topRanking", u"nabi"_s}, {"casterKickOut", u"nabi"_s}};
    for (const auto& [info, sender] : infos) {
        // A farewell comes only from one who has been put out.
        if (info == std::string_view("casterKickOut"))
            chat.change(sender, {{u"action"_s, u"kickOut"_s}});
        chat.addLineFrom(sender,
                         {{u"action"_s, u"info"_s}, {u"msgcode"_s, info}, {u"nickName"_s, u"나비"_s}, {u"idx"_s, 1}});
    }
    chat.change(u"ssal"_s, {{u"action"_s, u"userMute"_s}, {u"mute"_s, true}});
    chat.change(u"jjanggu9"_s, {{u"action"_s, u"manager"_s}, {u"manager"_s, true}});
    chat.leave(u"haru"_s);
    // Each flag goes on and then off again, so that none is left set when the viewer's own message
    // follows.
    for (const QString& flag : {u"freeze"_s, u"adminFreeze"_s, u"adminBlind"_s, u"changeCamera"_s}) {
        for (const bool on : {true, false})
            chat.chat.set(flag, QVariantMap{{u"action"_s, flag}, {u"value"_s, on}});
    }
    if (auto* room = m_client.page<Room>())
        room->chatComponent()->addMessage(u"반갑습니다"_s);
    drawLines(u"notices"_s);
    // The clock moves on in two separate steps, so that what falls due within a second is drawn
    // before the ten seconds after it.
    finishStep(u"polled"_s, 1s);
    finishStep(u"ticker"_s, 10s);
    inRoom(u"sponsors"_s, [](Room& room) { room.sponRankingPanel()->clickViewSponRanking(); });
    inRoom(u"sponsors-line"_s, [](Room& room) { room.sponRankingPanel()->send(); });
}

void FullJourney::spendHearts()
{
    inRoom(u"hearts"_s, [](Room& room) { room.chatComponent()->heartPopupHandler(); });
    // Looked up after the step is over: finishStep() takes down only the message of the popup
    // manager, not a popup that the step opened.
    if (auto* hearts = m_client.popup<HeartPopup>())
        hearts->sendSingle(u"100"_s);
    confirm();
    inRoom(u"hearts-again"_s, [](Room& room) { room.chatComponent()->heartPopupHandler(); });
    if (auto* hearts = m_client.popup<HeartPopup>())
        hearts->sendRange(u"1"_s, u"2"_s, 0);
    confirm();
    // Ten seconds in place of the usual 200 ms, to give the range sent above time to run.
    finishStep(u"series"_s, 10s);
}

void FullJourney::moderate()
{
    inRoom(u"viewers"_s, [](Room& room) { room.layout()->visibleUserList(); });
    // Chooses the last viewer but one: row 6 when there are 8.
    const auto openMenu = [](Room& room) {
        room.chatComponent()->viewerClick(room.chatComponent()->viewers()->rowCount() - 2, {540, 900});
    };
    inRoom(u"user-menu"_s, openMenu);
    using Menu = ChattingUserPopup;
    // The menu is opened anew for each choice. Reporting comes last, because the popup that it
    // opens is filled in after the loop.
    for (const auto choice : {&Menu::userMute, &Menu::manager, &Menu::kickout, &Menu::report}) {
        inRoom(u"moderated"_s, [&](Room& room) {
            openMenu(room);
            (room.userPopup()->*choice)();
            confirm();
        });
    }
    if (auto* report = m_client.popup<PolicePopup>())
        report->send(u"광고"_s, u"같은 광고를 되풀이합니다."_s, 0);
    inRoom(u"kick"_s, [](Room& room) { room.chatComponent()->kickout(); });
    if (auto* kick = m_client.popup<MemberKickOutPopUp>())
        kick->kick(u"bori77"_s);
    finishStep(u"kicked"_s);
    dismissPopups();
}

void FullJourney::switchChannel()
{
    inRoom(u"room-favourites"_s, [](Room& room) { room.layout()->selectTab(RoomLayout::FavorListTab); });
    // The tab with the live list is selected before the next step clicks a channel in that list.
    inRoom(u"room-list"_s, [](Room& room) { room.layout()->selectTab(RoomLayout::LiveListTab); });
    inRoom(u"switched"_s, [](Room& room) { room.lists()->liveListComponent()->channelClick(0); });
}

void FullJourney::restart()
{
    m_rewriting = false;
    // The window shows the client, so it goes before the client quits and is made again only after
    // that.
    m_window.reset();
    m_client.quit();
    // With the permission already given and automatic login off, the next start goes past the
    // permission page and begins as a guest.
    m_client.services().store.setPermissionOn(true);
    m_client.services().store.setAutoLogin(false);
    // Drawn at a quarter of the size unless screenshots are asked for. Pictures may fail, since
    // rewritten answers can name some that cannot be loaded.
    m_window.emplace(m_client, qEnvironmentVariableIsSet("PAVILO_SCREENSHOTS") ? 1 : 0.25).picturesMayFail = true;
}

// Damage that does not stand in the way is kept, for the next chapter to meet.
void FullJourney::recoverAs(const QString& id)
{
    // Off before anything else, so that whatever the clean-up below requests is answered soundly.
    m_rewriting = false;
    if (auto* room = m_client.page<Room>())
        room->closeBroadcast();
    for (const Tab tab : {Tab::Live, Tab::Ranking, Tab::Favor, Tab::Cast, Tab::Settings})
        m_client.navigator().stack(tab).popToFirstPage();
    m_client.navigator().selectTab(Tab::Live);
    awaitAnswers(m_client);

    const Services& services = m_client.services();
    const APIManager& holders = services.holders;
    // The client can go on if it isn't ending, has its main page, still holds the true server
    // addresses and, for a named user, is logged in both in its own data and on the server.
    // Anything less costs a restart.
    const bool usable = !services.functions.isEnding() && services.vars.mainComp
                        && holders.version_data.serverApi == m_server.addresses().api
                        && holders.version_data.serverApp == m_server.addresses().app[0]
                        && (id.isEmpty() || (holders.login_data && m_server.app().isLoggedIn(id)));
    if (!usable) {
        restart();
        id.isEmpty() ? m_client.startAsGuest() : m_client.startAs(id);
    }
    if (!id.isEmpty()) {
        // The client's session key may have been rewritten, so a new one is taken straight from
        // the server, and the user's data is then requested again with it.
        m_client.services().holders.common_data.sessKey = m_server.logIn(id);
        m_client.services().functions.requestUserInfoAPI();
    }
    awaitAnswers(m_client);
    // Only after the answers, as these can raise popups too.
    dismissPopups();
    m_rewriting = true;
}

void FullJourney::awaitStream()
{
    const auto isDecided = [this] {
        const Room* room = m_client.page<Room>();
        // Having no room also counts as decided, so a refused entry doesn't hold up the journey.
        return m_client.navigator().isSettled() && (!room || room->start_btn_on() || room->play_on());
    };
    m_client.await(isDecided, u"the stream"_s);
    finishStep(u"room"_s);
}

void FullJourney::finishStep(const QString& name, std::chrono::milliseconds time)
{
    // Answers are awaited on both sides of the clock: those before may start timers, and timers
    // that run out may send requests.
    awaitAnswers(m_client);
    m_client.fake.clock.advance(time);
    awaitAnswers(m_client);
    m_window->grabWindow();
    // Called while a message is still up, so that it can be seen in the picture.
    if (onStep)
        onStep(*m_window, name);

    PopupManager& popups = m_client.services().popups;
    // A message box without a confirm button would leave the user stuck, whatever the servers
    // sent, so it counts as a failure.
    if (const AlertPopup* box = popups.alert_popup(); box && !box->confirmable())
        ADD_FAILURE() << name.toStdString() << " leaves the user with " << box->msg.toStdString();
    popups.closePopup();
}

// Lines reach the screen in batches, by the real clock; spoilt ones may never.
void FullJourney::drawLines(const QString& name)
{
    if (auto* room = m_client.page<Room>()) {
        const QSignalSpy appended(room->chatComponent()->lines(), &ChatLineModel::appended);
        std::ignore = waitUntil([&] { return !appended.isEmpty(); }, 500ms);
    }
    finishStep(name);
}

void FullJourney::confirm()
{
    awaitAnswers(m_client);
    // Only a question, which can be cancelled, is confirmed. A plain notice is left for
    // finishStep() to close.
    if (const AlertPopup* box = m_client.services().popups.alert_popup(); box && box->cancellable())
        m_client.confirm();
    awaitAnswers(m_client);
}

void FullJourney::dismissPopups()
{
    // Takes them one at a time until none is found, so dismiss() has to remove the popup from the
    // search or this never ends.
    while (auto* popup = m_client.popup<Popup>())
        popup->dismiss();
}

template <typename Page>
void FullJourney::on(const QString& name, const std::function<void(Page&)>& action)
{
    awaitAnswers(m_client);
    // The page is looked up after the wait, because a late answer may have changed it. If another
    // page is showing, the step is skipped and not reported.
    if (Page* page = m_client.page<Page>()) {
        action(*page);
        finishStep(name);
    }
}

void FullJourney::inRoom(const QString& name, const std::function<void(Room&)>& action)
{
    on<Room>(name, action);
}

} // namespace pavilo::test
