#pragma once

#include <QObject>

namespace pavilo {

struct Answer;
struct Services;

/// The way from launch to the first list: version check, the shared answers, the automatic login, the web links.
/// It belongs to a live page; the next such page starts over until start-up is done.
class StartUp : public QObject {
    Q_OBJECT

public:
    explicit StartUp(Services& services);

    void run();

signals:
    /// The user is known, or is a guest, so the first list can be fetched.
    void readyForList();

private:
    void updateCheckEndHandler();
    void checkAutoLogin();
    void reqAutoLogin(const QString& password);
    void autoLoginResultHandler(const Answer& answer);
    void noAutoLogin();
    void completeStartApp();

    Services& m_services;
};

} // namespace pavilo
