#pragma once

#include "chat/ChatUser.h"
#include "chat/LineSender.h"
#include "model/CloseType.h"
#include "platform/Timer.h"
#include "rtmp/SharedObject.h"

namespace pavilo {

class ViewerListModel;
struct Services;

/// A room's list object: one slot for each user present. It keeps the viewer list, and obeys what moderators write
/// into the user's own slot.
class ChatRoster : public QObject {
    Q_OBJECT

public:
    ChatRoster(Services& services, rtmp::Connection& connection, const QString& name, QString ownId, QString casterId,
               ViewerListModel& viewers);

    QString name() const { return m_soList.name(); }
    void open() { m_soList.open(); }
    bool isOpen() const { return m_soList.isOpen(); }
    void close();
    /// Deletes the own slot. From here on it only waits to report `ownSlotDeleted`, and touches nothing else.
    void leave();

    bool isMute() const { return m_muteTimer.isActive(); }
    ChatUser user(const QString& id) const { return ChatUser::from(m_soList.value(id)); }
    /// The put-outs seen in the slots, for the farewells that the chat object brings after them.
    Farewells& farewells() { return m_farewells; }

    // These change a present user's record and keep its other members.
    void writeManager(const QString& id, bool manager, std::optional<int> fanLevel = {});
    void writeMute(const QString& id, bool mute);
    void writeOwnLevel(int fanLevel);

    void memberKickOut(const QString& id, KickType type);

signals:
    void registrationDue();
    /// An info line of that code is due.
    void announce(const QString& msgcode);
    void closeRequested(pavilo::CloseType type);
    void ownSlotDeleted();
    void fanEntered(const pavilo::ChatUser& user);
    void managerAppointed(const pavilo::ChatUser& user);
    void viewPeopleChanged();

private:
    void synchronise(const QList<rtmp::SlotChange>& changes);
    void awaitFarewell(const QList<rtmp::SlotChange>& changes);
    /// False when the record ends the visit.
    bool obey(const ChatUser& record);
    void setMute(bool mute);
    void rewrite(const QString& id, const QVariantMap& changes);

    Services& m_services;
    rtmp::SharedObject m_soList;
    const QString m_ownId;
    const QString m_casterId;
    const bool m_isCaster;
    ViewerListModel& m_viewers;
    Timer m_muteTimer;
    Farewells m_farewells;
    bool m_kickOut = false;
};

} // namespace pavilo
