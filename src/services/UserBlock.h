#pragma once

#include <QObject>

namespace pavilo {

class Page;
struct Services;

/// The head of the settings tab and of the side menu: the way to the login for a guest, and for a user their name,
/// the adult badge and the logout. It shows the user as they were when it was made, and a guest once their login has
/// ended. A UserCard draws it.
class UserBlock : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loggedIn MEMBER loggedIn NOTIFY changed)
    Q_PROPERTY(QString loginId MEMBER loginId NOTIFY changed)
    Q_PROPERTY(QString loginNick MEMBER loginNick NOTIFY changed)
    Q_PROPERTY(bool adult MEMBER adult NOTIFY changed)
    Q_PROPERTY(QString adult_auth_txt READ adult_auth_txt NOTIFY changed)

public:
    /// Other pages are pushed above \a page.
    UserBlock(Services& services, Page& page);

    QString adult_auth_txt() const;

    Q_INVOKABLE void moveLoginView();
    Q_INVOKABLE void authClick();
    Q_INVOKABLE void logoutClick();
    /// A guest is asked to log in instead.
    void moveItemPage();

    bool loggedIn = false;
    QString loginId;
    QString loginNick;
    bool adult = false;

signals:
    void changed();

private:
    void read();

    Services& m_services;
    Page& m_page;
};

} // namespace pavilo
