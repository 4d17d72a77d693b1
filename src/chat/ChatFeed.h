#pragma once

#include "chat/ChatLine.h"
#include "model/CloseType.h"
#include "rtmp/SharedObject.h"

#include <set>

namespace pavilo {

class Farewells;
struct Services;

/// A room's chat object: its numbered lines and its flags.
class ChatFeed : public QObject {
    Q_OBJECT

public:
    /// \a casterId is the room's own, from its channel. \a farewells are the list object's put-outs.
    ChatFeed(Services& services, rtmp::Connection& connection, const QString& name, QString casterId, bool isCaster,
             Farewells& farewells);

    QString name() const { return m_soChat.name(); }
    void open() { m_soChat.open(); }
    void close() { m_soChat.close(); }

    bool casterFreeze() const { return m_casterFreeze; }
    bool adminFreeze() const { return m_adminFreeze; }

    /// Does nothing while the object is not open.
    void write(const QString& slot, const QVariant& record) { m_soChat.setValue(slot, record); }
    void announceCamera();

signals:
    /// A line to show: one that its sender may say, or one of this client's own.
    void lineReceived(const pavilo::ChatLine& line);
    /// The broadcaster's client shows a heart line only once the deal has been verified.
    void heartLineToCheck(const pavilo::ChatLine& line);
    void lineMissed(qint64 number);
    void closeRequested(pavilo::CloseType type);
    void playFanBgm(const QString& msgcode);
    void viewEventRanking(const QVariant& record);
    void changeScreen();

private:
    void synchronise(const QList<rtmp::SlotChange>& changes);
    void join();
    void readFlags();
    void changeFlag(const QString& slot, const QVariant& record);
    void takeCamera(const QVariant& record);
    void receive(const ChatLine& line);
    void letGo(const QString& slot);
    void trim(const QString& latest);

    Services& m_services;
    rtmp::SharedObject m_soChat;
    const QString m_casterId;
    const bool m_isCaster;
    Farewells& m_farewells;
    bool m_casterFreeze = false;
    bool m_adminFreeze = false;
    qint64 m_lastChatId = 0;
    std::set<std::pair<qint64, QString>> m_stored; ///< the broadcaster's: line slots that the server holds, by number
};

} // namespace pavilo
