#pragma once

#include "shell/PopupLayer.h"

namespace pavilo {

class ViewerListModel;
struct Services;

/// Bans a user of the room by a typed login id. A commit carries that id.
class MemberKickOutPopUp : public pavilo::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the chat panel")

public:
    MemberKickOutPopUp(Services& services, const ViewerListModel& userList);

    Q_INVOKABLE void kick(const QString& id);

private:
    Services& m_services;
    const ViewerListModel& m_userList;
};

/// The list must last as long as the owner.
Popup* openMyAlertForKick(Services& services, const ViewerListModel& userList, QObject* owner,
                          PopupLayer::CloseHandler onClose);

} // namespace pavilo
