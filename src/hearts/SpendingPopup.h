#pragma once

#include "hearts/Spending.h"
#include "shell/Popup.h"

namespace pavilo {

/// What the heart popup and the gift popup share: the hearts held, sending one confirmed amount, and the way to the
/// heart store. An accepted request closes the popup with a commit, which carries the `Deal` of a broadcast.
class SpendingPopup : public pavilo::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QString heartsHeld READ heartsHeld NOTIFY heartsHeldChanged)
    Q_PROPERTY(bool lock_on READ lock_on NOTIFY lockedChanged)

public:
    /// Says whether it took the result; otherwise the user is told what went through.
    using LateHandler = std::function<bool(const QVariant& result)>;

    QString heartsHeld() const;
    /// A request is under way, and no other is taken.
    bool lock_on() const { return m_locked; }

    /// Gets the result of a request that is accepted after the popup has closed.
    void setLateHandler(LateHandler handler) { m_onLateResult = std::move(handler); }

    Q_INVOKABLE void charge();

signals:
    void heartsHeldChanged();
    void lockedChanged();

protected:
    SpendingPopup(const QString& view, Services& services, const Receiver& receiver);

    qint64 have_heart() const;
    static QString question(qint64 amount);
    /// Whether the user may be asked about this amount now; says so when it is too small.
    bool maySend(qint64 amount);
    void confirmAndSend(qint64 amount);
    /// Reads the hearts held again, and then runs `done`, whatever the answer.
    void rereadUser(std::function<void()> done = {});

    Services& m_services;

private:
    void send(qint64 amount);
    void refused(const Answer& answer);
    void setLocked(bool locked);

    Receiver m_receiver;
    bool m_locked = false;
    LateHandler m_onLateResult;
};

} // namespace pavilo
