#pragma once

#include "platform/Timer.h"

#include <QObject>

namespace pavilo {

struct Services;

/// What the user is asked before the room ends and told afterwards, and the detour to the heart store.
class RoomExit : public QObject {
    Q_OBJECT

public:
    explicit RoomExit(Services& services);

    void broadCastExit(bool beforeStart);
    /// Takes down the open message box unanswered, unless it says why the application is about to close.
    void closeMessageBox();
    /// The room has ended. \a message, if any, stays over the page that shows next.
    void closeAlert(const QString& message, bool isViewer);

signals:
    void confirmed();

private:
    /// \a afterShown: the question waits for the box on show instead of taking its place.
    void ask(bool beforeStart, bool afterShown);
    void watchCloseHandler();

    Services& m_services;
    Timer m_storePrompt;
    bool m_chargeOn = false;
    bool m_orderLate = false;
};

} // namespace pavilo
