#pragma once

#include "chat/ChatUser.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace pavilo {

struct Services;

/// The menu under a tapped viewer or chat line. It offers what the room's own user may do about that user, has it
/// confirmed, and leaves the work to the room. An item that is not offered has an empty caption.
class ChattingUserPopup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(QPointF at READ at NOTIFY changed)
    Q_PROPERTY(QString userLevel READ userLevel NOTIFY changed)
    Q_PROPERTY(QString userName READ userName NOTIFY changed)
    Q_PROPERTY(QString managerItem READ managerItem NOTIFY changed)
    Q_PROPERTY(QString muteItem READ muteItem NOTIFY changed)
    Q_PROPERTY(QString kickoutItem READ kickoutItem NOTIFY changed)

public:
    explicit ChattingUserPopup(Services& services);

    /// `at` is the middle of the menu's upper edge.
    void open(bool isCaster, const ChatUser& user, QPointF at);
    Q_INVOKABLE void mouseOut();

    bool isShown() const { return m_shown; }
    QPointF at() const { return m_at; }
    QString userLevel() const;
    QString userName() const;
    QString managerItem() const;
    QString muteItem() const;
    QString kickoutItem() const;

    Q_INVOKABLE void report();
    Q_INVOKABLE void manager();
    Q_INVOKABLE void userMute();
    Q_INVOKABLE void kickout();

signals:
    void changed();
    void reportChosen(const pavilo::ChatUser& user);
    void managerChosen(const pavilo::ChatUser& user);
    void muteChosen(const pavilo::ChatUser& user);
    void kickoutChosen(const pavilo::ChatUser& user);

private:
    using Choice = void (ChattingUserPopup::*)(const ChatUser&);
    void confirm(const QString& question, Choice choice);

    Services& m_services;
    ChatUser m_user;
    QString m_casterId;
    QPointF m_at;
    bool m_shown = false;
    bool m_mayAppoint = false;
    bool m_mayPunish = false;
};

} // namespace pavilo
