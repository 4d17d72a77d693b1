/*
 * Bans a viewer by typed login id. The id is looked up in the room's list to get the user's idx,
 * which goes into a Block request, and the popup closes with the id only once the server has
 * accepted.
 */
#include "chat/MemberKickOutPopUp.h"

#include "chat/BlockRequest.h"
#include "chat/ViewerListModel.h"
#include "services/APIService.h"
#include "services/Services.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {

MemberKickOutPopUp::MemberKickOutPopUp(Services& services, const ViewerListModel& userList)
    : Popup(u"Chat/MemberKickOutView.qml"_s)
    , m_services(services)
    , m_userList(userList)
{
}

void MemberKickOutPopUp::kick(const QString& id)
{
    const ChatUser* user = m_userList.find(id);
    // An unknown id ends here: nothing is sent and the popup is not closed, so another id can be
    // typed.
    if (!user)
        return m_services.popups.alert(u"해당 아이디가 없습니다."_s, this);

    // `user` is good only until the list changes, so its idx is read now and the callback keeps a
    // copy of the id instead.
    m_services.api.send(Label::Block, kickFields(m_services, user->idx, KickType::Ban, BanMessage), this,
                        [this, id](const Answer& answer) {
                            if (answer.accepted())
                                close(true, id);
                        });
}

Popup* openMyAlertForKick(Services& services, const ViewerListModel& userList, QObject* owner,
                          PopupLayer::CloseHandler onClose)
{
    return services.popupLayer.open(std::make_unique<MemberKickOutPopUp>(services, userList), owner,
                                    std::move(onClose));
}

} // namespace pavilo
