/*
 * Runs a stay in a broadcast room as a chain of signals between the video, the chat, the caster's
 * registration and the exit dialog. openChannel() prepares a channel; a viewer's video then
 * starts, while a caster's waits for goLive(). playerStarted() brings up the chat and the timers,
 * and playerClosed() either leaves or moves on to the channel in m_nextChannel. The flags
 * m_leaving and m_released, with m_nextChannel, tell each late signal which ending is under way.
 */
#include "room/BroadcastingViewPage.h"

#include "lists/ListPage.h"
#include "model/Config.h"
#include "model/GlobalVars.h"
#include "room/CloseMessage.h"
#include "room/FanSounds.h"
#include "services/APIManager.h"
#include "services/AppService.h"
#include "services/GlobalFunctions.h"
#include "services/Services.h"
#include "shell/LocalStore.h"
#include "shell/Navigator.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {

// Members are initialised in the order in which the header declares them, and some need earlier
// ones: m_isCaster reads m_channelInfo, m_beforeStart reads m_isCaster, and m_moderation takes
// m_chat and m_layout. Moving a declaration can therefore hand over a value that is not set yet.
BroadcastingViewPage::BroadcastingViewPage(Services& services, PageStack& stack)
    : SubPage(stack, u"Room/BroadcastingView.qml"_s)
    , m_services(services)
    , m_channelInfo(data().value<ChannelInfo>())
    , m_isCaster(services.holders.login_data && services.holders.login_data->id == m_channelInfo.casterId)
    , m_beforeStart(m_isCaster)
    , m_orientation(services.device)
    , m_layout(m_orientation, services.clock, services.device.isIOS())
    , m_lists(services)
    , m_video(services)
    , m_tick(services, m_isCaster)
    , m_events(services)
    , m_hearts(services)
    , m_chat(services)
    , m_moderation(services, m_chat, m_layout)
    , m_sponRanking(services)
    , m_broadcast(services)
    , m_exit(services)
{
    connectLifecycle();
    connectChat();
    // A switch that was sent for before the room went is opened as a room of its own.
    m_lists.setCarryOver(
        [&holders = services.holders, &stack](const Admission& admission) { openRoom(holders, stack, admission); });
}

// After goBeforeBroadcast() there is nothing left to do here; the rest is for a page destroyed in
// some other way, which still has to end its visit.
BroadcastingViewPage::~BroadcastingViewPage()
{
    if (m_released)
        return;
    release();
    // Another tab was selected over the room's head; coming back must not reopen it.
    if (&stack() != &stack().navigator().selectedStack() && stack().top().route == Route::BroadcastingView)
        stack().pop();
}

void BroadcastingViewPage::connectLifecycle()
{
    using Room = BroadcastingViewPage;
    connect(&m_video, &RoomVideo::started, this, &Room::playerStarted);
    connect(&m_video, &RoomVideo::closed, this, &Room::playerClosed);
    connect(&m_video, &RoomVideo::closeRequested, this, &Room::closeEventHandler);
    connect(&m_chat, &ChattingComponent::closeRequested, this, &Room::closeEventHandler);
    connect(&m_broadcast, &CasterBroadcast::accepted, this, &Room::goLive);
    connect(&m_broadcast, &CasterBroadcast::refused, this, &Room::goBeforeBroadcast);
    connect(&m_layout, &RoomLayout::tabShown, &m_lists, &RoomLists::tabShown);
    connect(&m_lists, &RoomLists::switchAccepted, this, &Room::switchBroadcast);
    connect(&m_exit, &RoomExit::confirmed, this, &Room::exitConfirmed);
    connect(&m_services.device, &Device::deactivated, this, &Room::closeBroadcast);
    connect(&m_services.functions, &GlobalFunctions::closing, this, [this] { goBeforeBroadcast({}); });
}

void BroadcastingViewPage::connectChat()
{
    using Chat = ChattingComponent;
    connect(&m_chat, &Chat::viewPeopleChanged, &m_header, &RoomHeader::setViewPeople);
    connect(&m_chat, &Chat::catchBlind, &m_video, &RoomVideo::catchBlindHandler);
    connect(&m_chat, &Chat::changeScreen, &m_video, &RoomVideo::changeScreen);
    connect(&m_chat, &Chat::reqMediaInfo, &m_tick, &RoomTick::reqMediaInfo);
    connect(&m_chat, &Chat::viewEventRanking, &m_events, &EventTicker::viewEventRanking);
    connect(&m_chat, &Chat::softKeyActivate, &m_layout, &RoomLayout::softKeyActivateHandler);
    connect(&m_chat, &Chat::softKeyDeactivate, &m_layout, &RoomLayout::softKeyDeactivateHandler);
    connect(&m_chat, &Chat::playFanBgm, this, [this](const QString& code) { playFanBgm(m_services.device, code); });
    connect(&m_chat, &Chat::heartShown, this, [this](const ChatLine& line) {
        m_hearts.setHeartAction(line.pay, line.user.id, line.sphYN == u"Y", line.sponType);
    });
    connect(&m_chat, &Chat::detached, &m_sponRanking, &SponRankingPanel::hide);
    connect(&m_sponRanking, &SponRankingPanel::sendRequested, &m_chat, &Chat::sendSponRanking);
    connect(&m_orientation, &RoomOrientation::changed, this,
            [this] { m_chat.setCurrentOrient(m_services.device.orientation()); });

    // A viewer's tick is not connected to the poll: the caster's page asks for the ranking, and
    // its chat passes the record on.
    if (m_isCaster) {
        connect(&m_video, &RoomVideo::cameraChanged, &m_chat, &Chat::changeCamera);
        connect(&m_tick, &RoomTick::ticked, &m_events, &EventTicker::poll);
        connect(&m_events, &EventTicker::recordReady, &m_chat, &Chat::sendEventRankingList);
    }
}

void BroadcastingViewPage::activate()
{
    openChannel(m_channelInfo);
}

// Serves the first visit and each switch alike, so whatever the previous channel set has to be
// overwritten here. A close reason left in player_event, for one, would give the new visit the old
// one's closing message.
void BroadcastingViewPage::openChannel(const ChannelInfo& channel)
{
    m_channelInfo = channel;
    m_services.holders.channel_now_data = channel;
    m_services.vars.player_event = CloseType::None;
    m_header.setChannel(channel);
    m_video.initPlayer(channel, m_isCaster);

    // A viewer who switches from one landscape channel to another is already following the phone,
    // so the stored rotation setting is not applied a second time.
    if (m_isCaster || channel.isPortrait())
        m_orientation.fix(channel.isPortrait());
    else if (!m_orientation.followsPhone())
        m_orientation.followPhone(m_services.store.autoRotation());

    if (m_isCaster)
        m_tick.requestFanRanking();
    else if (m_services.device.isActive())
        m_video.play(channel);
    else
        playOnReturn();
    m_services.functions.requestUserInfoAPI();
}

// An answer paid for before the user left the application opens its room all the same, but nothing plays in the
// background.
void BroadcastingViewPage::playOnReturn()
{
    // Single-shot, or every later return to the application would start the video again.
    connect(
        &m_services.device, &Device::activated, this,
        [this] {
            // Checked on return, not when the wait began: by then the room may be leaving, or a
            // switch may be pending whose own openChannel() will see to the playing.
            if (!m_leaving && !m_nextChannel)
                m_video.play(m_channelInfo);
        },
        Qt::SingleShotConnection);
}

void BroadcastingViewPage::broadcastingStartAlert()
{
    if (!m_beforeStart || m_broadcast.isStarting())
        return;
    // Declining closes the room, not just the question; as m_beforeStart is still set,
    // closeBroadcast() leaves without waiting for the video.
    m_services.popups.select(
        u"방송을 시작하시겠습니까?"_s, this, [this] { m_broadcast.broadcastRequestAPI(m_channelInfo); },
        [this] { closeBroadcast(); });
}

void BroadcastingViewPage::goLive(const ChannelInfo& record)
{
    m_channelInfo = record;
    m_services.holders.channel_now_data = record;
    // From here on, closeBroadcast() stops the video and lets playerClosed() finish, where before
    // it left directly.
    m_beforeStart = false;
    emit stateChanged();
    m_video.play(record);
}

// The chat and the timers start only once the video does; endVisit() takes them down again.
void BroadcastingViewPage::playerStarted()
{
    m_playOn = true;
    m_layout.setPlaying(true);
    m_chat.attach();
    m_badges.initBjRanker(m_services.holders.event_ranking_data, m_channelInfo.casterIdx);
    m_tick.reqMediaInfo();
    m_tick.setProgressTimer();
    emit stateChanged();
}

void BroadcastingViewPage::onChatBtnHandler()
{
    if (m_layout.tab() != RoomLayout::ChatTab)
        m_layout.initTabContent(RoomLayout::ChatTab);
    m_chat.onChatHandler();
}

void BroadcastingViewPage::clickViewRate()
{
    if (m_layout.softkey_on() || !m_orientation.followsPhone())
        return;
    emit m_layout.userPopupHidden();
    m_video.toggleAspect();
}

bool BroadcastingViewPage::selvo() const
{
    return m_services.config.PARTNER_CODE == u"selvo";
}

void BroadcastingViewPage::backClickHandler()
{
    emit m_layout.userPopupHidden();
    m_exit.broadCastExit(m_beforeStart);
}

void BroadcastingViewPage::exitConfirmed()
{
    // A connection on its way may be an entry's, to its channel's server.
    if (m_services.appService.connected() || m_services.appService.connecting())
        return closeBroadcast();
    // With no connection up or on its way, the room asks for a new one and leaves at once, without
    // waiting for the video to report its close.
    m_services.appService.connectTo(m_services.holders.version_data.serverApp);
    goBeforeBroadcast(closeMessage(m_services.vars.player_event));
}

void BroadcastingViewPage::closeBroadcast()
{
    // A switch under way has been paid for, so it goes on; its stream waits for the user if they have left.
    if (m_nextChannel)
        return;
    // Set before the stop, because playerClosed() reads it: a live caster who leaves on purpose
    // would otherwise be told that publishing had failed.
    m_leaving = true;
    if (m_beforeStart)
        goBeforeBroadcast({});
    else
        m_video.stop();
}

void BroadcastingViewPage::switchBroadcast(const Admission& admission)
{
    if (m_isCaster)
        return;
    // Accepted as the room went: its hearts are spent, so the way out becomes the switch, or a room of its own.
    if (m_released)
        return openRoom(m_services.holders, stack(), admission);
    m_nextChannel = admission;
    // If the room was already leaving, closeBroadcast() has stopped the video, so clearing the
    // flag is enough: the close still to come finds m_nextChannel and switches. Otherwise the stop
    // is made here.
    if (!std::exchange(m_leaving, false))
        m_video.stop();
}

void BroadcastingViewPage::closeEventHandler(CloseType type)
{
    if (m_released)
        return;
    if (type != CloseType::UserOut) {
        // Stored before the stop, since playerClosed() picks its message from it.
        m_services.vars.player_event = type;
        return m_video.stop();
    }
    // Only the chat has gone: the picture goes on, and a reason that is already pending keeps its message.
    stopProgressTimer();
    m_services.vars.adminBlind = false;
    m_broadcast.requestBroadcastEndAPI();
}

void BroadcastingViewPage::playerClosed()
{
    if (!m_nextChannel) {
        CloseType reason = m_services.vars.player_event;
        // A caster's video that closes with no reason given and no wish to leave counts as a
        // failed publish. For a viewer in the same case the reason stays None.
        if (m_isCaster && !m_leaving && reason == CloseType::None)
            reason = CloseType::PublishFailedClose;
        // The message is made before the call, as release() resets the reason.
        return goBeforeBroadcast(closeMessage(reason));
    }

    m_exit.closeMessageBox();
    // The old visit must end before openChannel(), or its teardown would hit the new channel's
    // video and chat.
    endVisit();
    m_tick.resetCounters();
    // Emptied as it is taken, so that closeBroadcast() works again in the new visit and its next
    // close is not mistaken for another switch.
    const Admission next = *std::exchange(m_nextChannel, std::nullopt);
    // The new visit's standing, which the old visit kept until it ended.
    m_services.holders.live_watch_data = next.watch;
    openChannel(next.channel);
    m_layout.initTabContent(m_layout.tab());
}

void BroadcastingViewPage::stopProgressTimer()
{
    m_tick.stopProgressTimer();
    m_events.rankingScrolling().stopRolling();
}

// Shared by a switch and a final exit, so it leaves alone the leaving flags and the shared channel
// data, which the two treat differently.
void BroadcastingViewPage::endVisit()
{
    m_video.stop();
    m_chat.detach();
    stopProgressTimer();
    m_hearts.removeHeartAction();
    m_broadcast.requestBroadcastEndAPI();
    m_playOn = false;
    m_layout.setPlaying(false);
    emit m_layout.userPopupHidden();
    emit stateChanged();
}

// Every way out of the room passes here, once.
void BroadcastingViewPage::release()
{
    // The flags are set and the next channel dropped before endVisit(): should its stop report a
    // close at once, playerClosed() then finds no switch to make, and goBeforeBroadcast() returns
    // without releasing twice.
    m_released = m_leaving = true;
    m_nextChannel.reset();
    endVisit();
    // These belong to the shared services and would outlast the page if they were not cleared.
    m_services.holders.channel_now_data.reset();
    m_services.holders.live_watch_data.reset();
    m_services.vars.player_event = CloseType::None;
    m_services.vars.adminBlind = false;
}

void BroadcastingViewPage::goBeforeBroadcast(const QString& message)
{
    // Several signals can lead here for one ending; the first one through chooses the message, and
    // later ones do nothing.
    if (m_released)
        return;
    release();
    m_exit.closeAlert(message, !m_isCaster);
    pop();
}

} // namespace pavilo
