#pragma once

#include "services/UserBlock.h"
#include "shell/Page.h"

namespace pavilo {

/// The settings tab. Its switches reach the local store only through the save button.
class SettingPage : public pavilo::Page {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(QObject* user READ user CONSTANT)
    Q_PROPERTY(bool autoLogin MEMBER autoLogin NOTIFY switchesChanged)
    Q_PROPERTY(bool auto3g4g MEMBER auto3g4g NOTIFY switchesChanged)
    Q_PROPERTY(bool autoRotation MEMBER autoRotation NOTIFY switchesChanged)
    Q_PROPERTY(bool autoPush MEMBER autoPush NOTIFY switchesChanged)
    Q_PROPERTY(QString profileLabel READ profileLabel CONSTANT)
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(QString copyright READ copyright CONSTANT)

public:
    SettingPage(Services& services, PageStack& stack);

    void activate() override;

    UserBlock* user() { return &m_user; }
    QString profileLabel() const;
    QString versionLine() const;
    QString copyright() const;

    Q_INVOKABLE void openProfile();
    Q_INVOKABLE void moveItemPage() { m_user.moveItemPage(); }
    Q_INVOKABLE void openNotices();
    /// The save button.
    Q_INVOKABLE void setSharedObj();

    bool autoLogin = true;
    bool auto3g4g = true;
    bool autoRotation = true;
    bool autoPush = true;

signals:
    void switchesChanged();
    /// The application has gone to the background; the touched rows lose their highlight.
    void deactivated();

private:
    Services& m_services;
    UserBlock m_user;
};

} // namespace pavilo
