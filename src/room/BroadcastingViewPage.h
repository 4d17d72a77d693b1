#pragma once

#include "chat/ChattingComponent.h"
#include "room/BroadcasterBadges.h"
#include "room/CasterBroadcast.h"
#include "room/EventTicker.h"
#include "room/HeartLayer.h"
#include "room/RoomExit.h"
#include "room/RoomHeader.h"
#include "room/RoomLayout.h"
#include "room/RoomLists.h"
#include "room/RoomModeration.h"
#include "room/RoomOrientation.h"
#include "room/RoomTick.h"
#include "room/RoomVideo.h"
#include "room/SponRankingPanel.h"
#include "shell/Page.h"

namespace pavilo {

/// The broadcast room, for a viewer and for the caster; its page data is the channel record. It connects the room's
/// parts, and alone decides when a visit starts and ends.
class BroadcastingViewPage : public pavilo::SubPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(bool isCaster READ isCaster CONSTANT)
    Q_PROPERTY(bool selvo READ selvo CONSTANT)
    Q_PROPERTY(bool start_btn_on READ start_btn_on NOTIFY stateChanged)
    Q_PROPERTY(bool play_on READ play_on NOTIFY stateChanged)
    Q_PROPERTY(pavilo::RoomOrientation* orientation READ orientation CONSTANT)
    Q_PROPERTY(pavilo::RoomLayout* layout READ layout CONSTANT)
    Q_PROPERTY(pavilo::RoomLists* lists READ lists CONSTANT)
    Q_PROPERTY(pavilo::RoomHeader* header READ header CONSTANT)
    Q_PROPERTY(pavilo::RoomVideo* video READ video CONSTANT)
    Q_PROPERTY(pavilo::RoomTick* tick READ tick CONSTANT)
    Q_PROPERTY(pavilo::HeartLayer* hearts READ hearts CONSTANT)
    Q_PROPERTY(pavilo::BroadcasterBadges* badges READ badges CONSTANT)
    Q_PROPERTY(pavilo::ScrollingList* rankingScrolling READ rankingScrolling CONSTANT)
    Q_PROPERTY(pavilo::ChattingComponent* chatComponent READ chatComponent CONSTANT)
    Q_PROPERTY(pavilo::ChattingUserPopup* userPopup READ userPopup CONSTANT)
    Q_PROPERTY(pavilo::SponRankingPanel* sponRankingPanel READ sponRankingPanel CONSTANT)

public:
    BroadcastingViewPage(Services& services, PageStack& stack);
    ~BroadcastingViewPage() override;

    void activate() override;
    void backClickHandler() override;

    /// Begins leaving, without asking, unless a switch is under way.
    void closeBroadcast();
    /// Ends the present visit, and then watches the admitted channel in the same page. A room that is leaving
    /// switches instead; one that has gone opens it as a room of its own.
    void switchBroadcast(const Admission& admission);

    Q_INVOKABLE void broadcastingStartAlert();
    Q_INVOKABLE void onChatBtnHandler();
    Q_INVOKABLE void clickViewRate();

    const ChannelInfo& channelInfo() const { return m_channelInfo; }
    bool isCaster() const { return m_isCaster; }
    bool selvo() const;
    /// The caster has not gone live yet.
    bool start_btn_on() const { return m_beforeStart; }
    bool play_on() const { return m_playOn; }

    RoomOrientation* orientation() { return &m_orientation; }
    RoomLayout* layout() { return &m_layout; }
    RoomLists* lists() { return &m_lists; }
    RoomHeader* header() { return &m_header; }
    RoomVideo* video() { return &m_video; }
    RoomTick* tick() { return &m_tick; }
    HeartLayer* hearts() { return &m_hearts; }
    BroadcasterBadges* badges() { return &m_badges; }
    ScrollingList* rankingScrolling() { return &m_events.rankingScrolling(); }
    ChattingComponent* chatComponent() { return &m_chat; }
    ChattingUserPopup* userPopup() { return &m_moderation.userPopup(); }
    SponRankingPanel* sponRankingPanel() { return &m_sponRanking; }

signals:
    void stateChanged();

private:
    void connectLifecycle();
    void connectChat();
    void openChannel(const ChannelInfo& channel);
    void playOnReturn();
    void goLive(const ChannelInfo& record);
    void playerStarted();
    void playerClosed();
    void closeEventHandler(CloseType type);
    void exitConfirmed();
    void stopProgressTimer();
    void endVisit();
    void release();
    void goBeforeBroadcast(const QString& message);

    Services& m_services;
    ChannelInfo m_channelInfo;
    const bool m_isCaster;
    bool m_beforeStart;
    bool m_playOn = false;
    bool m_leaving = false;
    bool m_released = false;
    std::optional<Admission> m_nextChannel;

    RoomOrientation m_orientation;
    RoomLayout m_layout;
    RoomLists m_lists;
    RoomHeader m_header;
    RoomVideo m_video;
    RoomTick m_tick;
    EventTicker m_events;
    HeartLayer m_hearts;
    BroadcasterBadges m_badges;
    ChattingComponent m_chat;
    RoomModeration m_moderation;
    SponRankingPanel m_sponRanking;
    CasterBroadcast m_broadcast;
    RoomExit m_exit;
};

} // namespace pavilo
