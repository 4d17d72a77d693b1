/*
 * Joins the room's views to one chat visit at a time. `attach` makes the visit and `listenTo`
 * wires its signals to the panel; received lines then pass through `addMsg` into the line model,
 * while typed text goes the other way through `addMessage`. Moderation and ranking requests are
 * handed on to the visit's roster or feed, and are dropped when there is no visit. The input,
 * keyboard and orientation flags belong to the panel and not to the visit, so `detach` leaves them
 * as they are.
 */
#include "chat/ChattingComponent.h"

#include "chat/CasterChecks.h"
#include "chat/ChatRequests.h"
#include "chat/Chatting.h"
#include "chat/FloodGuard.h"
#include "chat/MemberKickOutPopUp.h"
#include "hearts/RoomHearts.h"
#include "model/Config.h"
#include "model/GlobalVars.h"
#include "services/APIManager.h"
#include "services/Services.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace pavilo {

// The flood guard, the requests and the hearts are made once and outlast the visits, while
// `m_visit` stays null until `attach`. The paced report reads the row count when it fires, so a
// burst of list changes ends in the latest count.
ChattingComponent::ChattingComponent(Services& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_viewers(services.holders.event_ranking_data, services.config.PARTNER_CODE)
    , m_countPace(250ms, [this] { emit viewPeopleChanged(m_viewers.rowCount()); })
    , m_flood(std::make_unique<FloodGuard>(services.clock))
    , m_requests(std::make_unique<ChatRequests>(services))
    , m_hearts(std::make_unique<RoomHearts>(services))
{
    connect(m_requests.get(), &ChatRequests::bookmarked, this, &ChattingComponent::reqMediaInfo);
    connect(m_requests.get(), &ChatRequests::recommended, this, [this] {
        if (m_visit)
            m_visit->infoMessage(u"recommend"_s);
        emit reqMediaInfo();
    });
    // Only while the visit's chat is open, which RoomHearts follows.
    connect(m_hearts.get(), &RoomHearts::dealAccepted, this, [this](const Deal& deal) {
        if (m_visit)
            m_visit->sendHeartLine(deal);
    });
    connect(&services.device, &Device::softKeyboardOpened, this, &ChattingComponent::keyboardOpened);
    connect(&services.device, &Device::softKeyboardClosed, this, &ChattingComponent::keyboardClosed);
}

ChattingComponent::~ChattingComponent()
{
    // The farewell can still go out after the panel is gone. Unlike `detach`, this emits no
    // `detached`.
    if (m_visit)
        Chatting::leave(std::move(m_visit));
}

void ChattingComponent::attach()
{
    // A second `attach` ends the running visit first, even if there turns out to be no channel to
    // visit next.
    if (m_visit)
        detach();
    if (!m_services.holders.channel_now_data)
        return;
    m_flood->startVisit();
    m_requests->startVisit();
    m_viewers.setCasterId(m_services.holders.channel_now_data->casterId);
    m_visit = std::make_unique<Chatting>(m_services, *m_services.holders.channel_now_data, m_viewers);
    listenTo(*m_visit);
    emit controlsChanged();
}

void ChattingComponent::listenTo(Chatting& visit)
{
    using Panel = ChattingComponent;
    // The visit emits `ended` before `userOut`, so the hearts know that the chat is lost before
    // the room is asked to close.
    connect(&visit, &Chatting::opened, m_hearts.get(), &RoomHearts::chatOpened);
    connect(&visit, &Chatting::ended, m_hearts.get(), &RoomHearts::chatLost);
    connect(&visit, &Chatting::userOut, this, [this] { emit closeRequested(CloseType::UserOut); });
    connect(&visit.roster(), &ChatRoster::closeRequested, this, &Panel::closeRequested);
    connect(&visit.roster(), &ChatRoster::viewPeopleChanged, this, [this] { m_countPace.request(); });
    connect(&visit.feed(), &ChatFeed::closeRequested, this, &Panel::closeRequested);
    connect(&visit.feed(), &ChatFeed::lineReceived, this, &Panel::addMsg);
    connect(&visit.feed(), &ChatFeed::playFanBgm, this, &Panel::playFanBgm);
    connect(&visit.feed(), &ChatFeed::viewEventRanking, this, &Panel::viewEventRanking);
    connect(&visit.feed(), &ChatFeed::changeScreen, this, &Panel::changeScreen);
    // The checks are made on this very visit, which is why `detach` drops them before it lets the
    // visit go.
    if (visit.isCaster()) {
        m_checks = std::make_unique<CasterChecks>(m_services, visit);
        connect(m_checks.get(), &CasterChecks::heartLineVerified, this, &Panel::addMsg);
        connect(m_checks.get(), &CasterChecks::kickoutRequested, this, &Panel::kickoutRequested);
    }
}

void ChattingComponent::detach()
{
    m_hearts->detach();
    m_checks.reset();
    if (m_visit)
        Chatting::leave(std::move(m_visit));
    m_lines.clear();
    m_viewers.clear();
    // A count still waiting would otherwise report the emptied list.
    m_countPace.cancel();
    emit detached();
}

void ChattingComponent::addMsg(const ChatLine& line)
{
    // The heart is reported before its row is made, and `catchBlind` below follows even a line
    // that gives no row.
    if (line.kind == ChatLine::Kind::Pay)
        emit heartShown(line);
    const QString casterId = m_visit ? m_visit->channel().casterId : QString();
    if (auto row = LineRow::of(line, casterId, m_services.holders.event_ranking_data, m_services.config.PARTNER_CODE,
                               m_services.clock.now().date()))
        m_lines.append(std::move(*row));
    emit catchBlind();
}

bool ChattingComponent::addMessage(const QString& text)
{
    if (text.isEmpty())
        return true;
    // As the heart button beside it says: what is typed now would reach nobody, so it stays for later.
    if (!m_visit || m_hearts->chat() != RoomHearts::Chat::Open) {
        // Until the hearts have the chat down as lost, the alert says that it is still connecting.
        m_services.popups.alert(m_hearts->chat() == RoomHearts::Chat::Lost
                                    ? u"채팅서버 접속 장애로\n채팅을 하실 수 없습니다."_s
                                    : u"채팅서버에 접속 중입니다.\n접속 후 채팅을 하실 수 있습니다."_s);
        return false;
    }
    // A refused line still ends in true: the text does not stay in the input, and the refusal
    // appears in the user's own list as a local line.
    if (const std::optional<ChatLine> refusal = m_visit->addMessage(text, *m_flood))
        addMsg(*refusal);
    return true;
}

void ChattingComponent::setCurrentOrient(Device::Orientation orientation)
{
    m_orientation = orientation;
    emit controlsChanged();
}

bool ChattingComponent::btn_chatmode_on() const
{
    // Turned sideways, the button gives way to the open input; otherwise it shows only while
    // `screen_type` is P. The soft keyboard hides it in both cases.
    return !m_softkeyOn && (turned() ? !m_chatInputOn : m_services.vars.screen_type == u"P");
}

bool ChattingComponent::sendButtonOn() const
{
    return m_services.vars.encode_h264 != u"Y";
}

bool ChattingComponent::efxOn() const
{
    return m_services.vars.efx_on;
}

void ChattingComponent::onChatHandler()
{
    // The flag has to be set before the focus is asked for, because `keyboardOpened` ignores a
    // keyboard that comes up while it is false.
    m_chatInputOn = true;
    emit controlsChanged();
    emit inputFocusRequested();
}

void ChattingComponent::offChatHandler()
{
    if (std::exchange(m_chatInputOn, false))
        emit controlsChanged();
}

void ChattingComponent::keyboardOpened(QSize rectangle)
{
    if (!m_chatInputOn) // a popup's field has it
        return;
    m_softkeyOn = true;
    emit controlsChanged();
    // iOS measures the keyboard upright while a caster's landscape broadcast holds the screen turned.
    const Device& device = m_services.device;
    const bool measuredUpright = device.isIOS() && m_visit && m_visit->isCaster() && m_services.vars.screen_type != u"P"
                                 && m_orientation != Device::Orientation::Default;
    // For a keyboard measured upright, its width is what covers the turned screen from below. The
    // result is scaled to design pixels: were `DEFAULT_X` 640, a height of 300 on a screen 1280
    // wide would give 150.
    const int height = measuredUpright ? rectangle.width() : rectangle.height();
    emit softKeyActivate(height * Config::DEFAULT_X / device.screen().width);
}

void ChattingComponent::keyboardClosed()
{
    // A keyboard that was not taken for the chat input closes without notice. The chat's own takes
    // the input mode down with it.
    if (!std::exchange(m_softkeyOn, false))
        return;
    m_chatInputOn = false;
    emit controlsChanged();
    emit softKeyDeactivate();
}

void ChattingComponent::toggleChatMode()
{
    m_chatViewOn = !m_chatViewOn;
    // Collapsing also ends the chat input, and expanding does not bring it back.
    if (!m_chatViewOn)
        offChatHandler();
    emit chatViewOnChanged();
}

void ChattingComponent::efxHandler()
{
    // This switch is shared state: the visit also copies it into the `kingFan` and `hotFan` lines
    // that it sends.
    m_services.vars.efx_on = !m_services.vars.efx_on;
    emit controlsChanged();
}

void ChattingComponent::recommendHandler()
{
    // Success comes back through `recommended`, which sends an info line to the room and asks for
    // fresh counters.
    m_requests->recommend();
}

void ChattingComponent::addMarkList()
{
    m_requests->addBookmark();
}

void ChattingComponent::heartPopupHandler()
{
    if (const auto& channel = m_services.holders.channel_now_data)
        m_hearts->heartPopupHandler(channel->idx);
}

void ChattingComponent::kickout()
{
    if (m_viewers.rowCount() <= 1)
        return;
    Popup* popup = openMyAlertForKick(m_services, m_viewers, this, [this](bool commit, const QVariant& id) {
        if (commit)
            memberKickOut(id.toString());
    });
    // Detaching takes the dialog down, so an id picked from the old list is not applied to the
    // next room.
    connect(this, &ChattingComponent::detached, popup, &Popup::dismiss);
}

void ChattingComponent::lineClick(int row, QPointF at)
{
    if (!m_lines.hasIndex(row, 0))
        return;
    // The sender is copied out of the row, so it stays valid if a receiver of the signal changes
    // the list.
    if (const std::optional<ChatUser> sender = m_lines.rows()[size_t(row)].sender)
        emit userPopupOpen(*sender, at);
}

void ChattingComponent::viewerClick(int row, QPointF at)
{
    if (m_viewers.hasIndex(row, 0))
        emit userPopupOpen(ChatUser(m_viewers.at(row)), at);
}

void ChattingComponent::writeManager(const QString& id, bool manager, std::optional<int> fanLevel)
{
    if (m_visit)
        m_visit->roster().writeManager(id, manager, fanLevel);
}

void ChattingComponent::writeMute(const QString& id, bool mute)
{
    if (m_visit)
        m_visit->roster().writeMute(id, mute);
}

void ChattingComponent::memberKickOut(const QString& id, KickType type)
{
    if (m_visit)
        m_visit->roster().memberKickOut(id, type);
}

void ChattingComponent::sendEventRankingList(const QString& slot, const QVariant& record)
{
    // The record is written to a named slot of the feed, whereas the sponsor ranking below travels
    // as a chat line.
    if (m_visit)
        m_visit->feed().write(slot, record);
}

void ChattingComponent::sendSponRanking()
{
    if (m_visit)
        m_visit->sendSponRanking();
}

void ChattingComponent::changeCamera()
{
    if (m_visit)
        m_visit->feed().announceCamera();
}

} // namespace pavilo
