/*
 * Carries out what is chosen in the per-user menu, and kickouts requested by the chat, by sending
 * a request and then writing the result into the chat. Each request remembers the broadcast it was
 * sent from, and its result reaches the chat only if that broadcast is still the current one.
 * Failures are reported to the user whether or not the room has changed, except for kickouts other
 * than a ban, which stay silent.
 */
#include "room/RoomModeration.h"

#include "chat/BlockRequest.h"
#include "chat/ChattingComponent.h"
#include "chat/PolicePopup.h"
#include "model/Value.h"
#include "room/RoomLayout.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/Services.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {

RoomModeration::RoomModeration(Services& services, ChattingComponent& chat, const RoomLayout& layout)
    : m_services(services)
    , m_chat(chat)
    , m_userPopup(services)
{
    connect(&m_userPopup, &ChattingUserPopup::reportChosen, this, &RoomModeration::setPolice);
    connect(&m_userPopup, &ChattingUserPopup::managerChosen, this, &RoomModeration::setManager);
    connect(&m_userPopup, &ChattingUserPopup::muteChosen, this, &RoomModeration::setMute);
    connect(&m_userPopup, &ChattingUserPopup::kickoutChosen, this,
            [this](const ChatUser& user) { setKickout(user, KickType::Ban, BanMessage); });
    // Unlike the menu's kickout above, which is a ban with a fixed message, the chat supplies its
    // own type and message.
    connect(&chat, &ChattingComponent::kickoutRequested, this, &RoomModeration::setKickout);
    // The layout is captured by reference and read on each signal, so it must outlive this object.
    connect(&chat, &ChattingComponent::userPopupOpen, this, [this, &layout](const ChatUser& user, QPointF at) {
        if (!layout.softkey_on())
            userPopupOpen(user, at);
    });
    connect(&layout, &RoomLayout::userPopupHidden, &m_userPopup, &ChattingUserPopup::mouseOut);
}

void RoomModeration::userPopupOpen(ChatUser user, QPointF at)
{
    const APIManager& holders = m_services.holders;
    // The menu needs a login and a current room, and it does not open for a user without an id or
    // for one's own.
    if (!holders.login_data || !holders.channel_now_data || user.id.isEmpty() || user.id == holders.login_data->id)
        return;

    // A chat line tells what its sender was when it was written.
    if (const ChatUser* present = m_chat.viewers()->find(user.id)) {
        // Overwrites the copy's standing with the current one from the viewer list; a sender who
        // has left keeps what the chat line said.
        user.manager = present->manager;
        user.permission = present->permission;
    }
    // The first argument is true when the logged-in user is the caster of this room.
    m_userPopup.open(holders.channel_now_data->casterId == holders.login_data->id, user, at);
}

void RoomModeration::setPolice(const ChatUser& user)
{
    openMyAlertForPolice(m_services, user.idx, this);
}

void RoomModeration::setManager(const ChatUser& user)
{
    Fields fields = m_services.api.returnCommonParams();
    // One menu entry works as a switch: a manager is removed, with the index sent as a "where"
    // field, and another user is appointed, with it sent as a "set" field.
    if (user.manager)
        fields.add("param[action]", u"remove"_s).add("param[where][toUserIdx]", user.idx);
    else
        fields.add("param[action]", u"write"_s).add("param[set][toUserIdx]", user.idx);

    // The room is read when the request is sent, not when it is answered: sent from "12" and
    // answered in "15", the result is not written to the chat.
    m_services.api.send(Label::Manager, fields, this, [this, user, room = mediaCode()](const Answer& answer) {
        if (!isAccepted(answer) || room != mediaCode())
            return;
        const QVariant level = value::at(answer.data, {"fan", "fanLevel"});
        // A missing level is passed as no value, so it cannot be mistaken for level 0.
        m_chat.writeManager(user.id, !user.manager,
                            value::isPresent(level) ? std::optional(value::toInt(level)) : std::nullopt);
    });
}

void RoomModeration::setMute(const ChatUser& user)
{
    // Lifting a mute is only written to the chat; no request is sent and no message is shown.
    if (user.mute == true)
        return m_chat.writeMute(user.id, false);

    m_services.api.send(Label::Block, muteFields(m_services, user.idx), this,
                        [this, id = user.id, room = mediaCode()](const Answer& answer) {
                            if (!isAccepted(answer))
                                return;
                            // The success message comes before the room check, so the user is told
                            // even after a switch, while the chat slot is left alone.
                            m_services.popups.alert(u"말 벙어리가 정상 적용 되었습니다."_s, this);
                            if (room == mediaCode())
                                m_chat.writeMute(id, true);
                        });
}

void RoomModeration::setKickout(const ChatUser& user, KickType type, const QString& message)
{
    m_services.api.send(Label::Block, kickFields(m_services, user.idx, type, message), this,
                        [this, id = user.id, type, room = mediaCode()](const Answer& answer) {
                            // Only a ban reports its outcome, and it does so with fixed texts
                            // instead of the server's message.
                            if (type == KickType::Ban) {
                                m_services.popups.alert(answer.accepted()
                                                            ? u"강퇴가 정상적으로 이루어 졌습니다."_s
                                                            : u"강퇴가 정상적으로 이루어 지지 않았습니다."_s,
                                                        this);
                            }
                            if (answer.accepted() && room == mediaCode())
                                m_chat.memberKickOut(id, type);
                        });
}

// An answer may arrive after a switch to another broadcast, whose slots are none of its business.
QString RoomModeration::mediaCode() const
{
    const auto& room = m_services.holders.channel_now_data;
    // Without a room the code is an empty string, so a request sent from a room no longer matches
    // once that room is gone.
    return room ? room->idx : QString();
}

bool RoomModeration::isAccepted(const Answer& answer)
{
    // An answer that tests false has no message to quote, so a general text takes its place.
    // Callers need not report the failure again.
    if (!answer.accepted())
        m_services.popups.alert(answer ? answer.message : u"정상 처리 되지 않았습니다."_s, this);
    return answer.accepted();
}

} // namespace pavilo
