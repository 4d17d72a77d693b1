/*
 * The page behind the sign-in view, driven from QML through its invokable methods. The two
 * switches are properties without a setter, so the view changes them by calling the click methods
 * and reads them again on flagsChanged.
 */
#pragma once

#include "shell/Page.h"

namespace pavilo {

struct Services;

/// The login by id and password.
class LoginPage : public pavilo::SubPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(QString savedId READ savedId CONSTANT)
    Q_PROPERTY(bool saveId READ saveId NOTIFY flagsChanged)
    Q_PROPERTY(bool autoLogin READ autoLogin NOTIFY flagsChanged)

public:
    LoginPage(Services& services, PageStack& stack);

    void activate() override;

    /// What the id field starts with.
    QString savedId() const;
    bool saveId() const;
    bool autoLogin() const;

    Q_INVOKABLE void saveIdClick(bool on);
    Q_INVOKABLE void autoLoginClick(bool on);
    Q_INVOKABLE void loginClick(const QString& loginId, const QString& loginPw);
    Q_INVOKABLE void joinClickHandler();
    Q_INVOKABLE void findUser();

signals:
    void flagsChanged();

private:
    void returnView();

    // Held by reference, so the services have to outlive the page.
    Services& m_services;
};

} // namespace pavilo
