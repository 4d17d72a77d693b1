#pragma once

#include "chat/ChatLineModel.h"
#include "chat/ViewerListModel.h"
#include "model/CloseType.h"
#include "platform/Device.h"

#include <QPointF>

#include <memory>

namespace pavilo {

class CasterChecks;
class ChatRequests;
class Chatting;
class FloodGuard;
class RoomHearts;
struct Services;

/// The room's chat panel, drawn by `ChattingView` and `ViewerListView`. It lasts as long as the room, and makes one
/// visit to the chat of `APIManager::channel_now_data` between each `attach` and `detach`.
class ChattingComponent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(pavilo::ChatLineModel* lines READ lines CONSTANT)
    Q_PROPERTY(pavilo::ViewerListModel* viewers READ viewers CONSTANT)
    Q_PROPERTY(bool chat_view_on READ chat_view_on NOTIFY chatViewOnChanged)
    Q_PROPERTY(bool btn_chatmode_on READ btn_chatmode_on NOTIFY controlsChanged)
    Q_PROPERTY(bool chat_input_on READ chat_input_on NOTIFY controlsChanged)
    Q_PROPERTY(bool sendButtonOn READ sendButtonOn NOTIFY controlsChanged)
    Q_PROPERTY(bool softkey_on READ softkey_on NOTIFY controlsChanged)
    Q_PROPERTY(bool efxOn READ efxOn NOTIFY controlsChanged)

public:
    explicit ChattingComponent(Services& services, QObject* parent = nullptr);
    /// Detaches.
    ~ChattingComponent() override;

    void attach();
    /// The visit says its farewell on its own, and reports nothing more: not even `CloseType::UserOut`.
    void detach();

    void setCurrentOrient(Device::Orientation orientation);

    ChatLineModel* lines() { return &m_lines; }
    ViewerListModel* viewers() { return &m_viewers; }
    /// False while collapsed, when the room makes the panel 64 high and hides its bottom area.
    bool chat_view_on() const { return m_chatViewOn; }
    bool btn_chatmode_on() const;
    bool chat_input_on() const { return m_chatInputOn; }
    bool sendButtonOn() const;
    bool softkey_on() const { return m_softkeyOn; }
    bool efxOn() const;

    // The room's buttons.
    Q_INVOKABLE void onChatHandler();
    Q_INVOKABLE void offChatHandler();
    Q_INVOKABLE void efxHandler();
    Q_INVOKABLE void recommendHandler();
    Q_INVOKABLE void addMarkList();
    Q_INVOKABLE void heartPopupHandler();
    /// Asks for the id of a user to kick out, unless nobody else is here.
    Q_INVOKABLE void kickout();

    // The views.
    /// Sends a typed line under the send rules. False when the chat is not open and the text is to stay in the input.
    Q_INVOKABLE bool addMessage(const QString& text);
    Q_INVOKABLE void toggleChatMode();
    Q_INVOKABLE void lineClick(int row, QPointF at);
    Q_INVOKABLE void viewerClick(int row, QPointF at);

    // These do nothing without a chat connection, and the first two nothing for a user who has left.
    void writeManager(const QString& id, bool manager, std::optional<int> fanLevel = {});
    void writeMute(const QString& id, bool mute);
    void memberKickOut(const QString& id, KickType type = KickType::Ban);
    void sendEventRankingList(const QString& slot, const QVariant& record);
    /// Sends `APIManager::spon_ranking_data` as a line.
    void sendSponRanking();
    /// Announces `GlobalVars::select_cam`.
    void changeCamera();

signals:
    void closeRequested(pavilo::CloseType type);
    /// The viewer list has been synchronised, and has that many rows. A few times a second at most; not on `detach`.
    void viewPeopleChanged(int present);
    /// A heart line is shown; `line.user.id` is its sender.
    void heartShown(const pavilo::ChatLine& line);
    /// Follows every line: `GlobalVars::adminBlind` may have changed.
    void catchBlind();
    void playFanBgm(const QString& msgcode);
    void viewEventRanking(const QVariant& record);
    /// `GlobalVars::camera_type` may have changed.
    void changeScreen();
    /// A recommendation or a bookmark was accepted, so the room's counters are out of date.
    void reqMediaInfo();
    /// The broadcaster's checks want a user out. The record has an `idx` if the user is still present.
    void kickoutRequested(const pavilo::ChatUser& user, pavilo::KickType type, const QString& message);
    /// A message or a viewer was tapped. `at` is the finger's x and the row's lower edge, in the view's `menuParent`.
    void userPopupOpen(const pavilo::ChatUser& user, QPointF at);
    /// The soft keyboard has come up for the chat input, with that height in design pixels, or has gone down again.
    void softKeyActivate(int height);
    void softKeyDeactivate();

    void chatViewOnChanged();
    void controlsChanged();
    /// For the view: the input wants the keyboard, or has to be emptied.
    void inputFocusRequested();
    void detached();

private:
    bool turned() const { return Device::isSideways(m_orientation); }
    void listenTo(Chatting& visit);
    void addMsg(const ChatLine& line);
    void keyboardOpened(QSize rectangle);
    void keyboardClosed();

    Services& m_services;
    ChatLineModel m_lines;
    ViewerListModel m_viewers;
    Pace m_countPace;
    std::unique_ptr<FloodGuard> m_flood;
    std::unique_ptr<ChatRequests> m_requests;
    std::unique_ptr<RoomHearts> m_hearts;
    std::unique_ptr<Chatting> m_visit;
    std::unique_ptr<CasterChecks> m_checks;

    Device::Orientation m_orientation = Device::Orientation::Default;
    bool m_chatViewOn = true;
    bool m_chatInputOn = false;
    bool m_softkeyOn = false;
};

} // namespace pavilo
