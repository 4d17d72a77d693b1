#pragma once

#include <QString>

namespace pavilo {

/// What pages may ask of the application object.
class Application {
public:
    enum class Network { Unknown, Wifi, Mobile };

    /// The device, attribution and network set-up. The live tab calls it while start-up is not done.
    virtual void startApp() = 0;
    /// The version check has passed, so push registration may begin.
    virtual void updateCheckComplete() = 0;
    /// Sends a retention event.
    virtual void analyticsActivity(const QString& name) = 0;
    virtual void initFCM() = 0;
    virtual void unRegistFCM() = 0;

    /// Opens the login page on the selected tab.
    virtual void goLogin() = 0;
    /// Shows the settings, where mobile data can be allowed.
    virtual void networkHandler() = 0;
    virtual Network currentNetwork() const = 0;

    /// A login has succeeded and has not ended. The tab guard goes by this, the pages by the user record.
    bool login_on = false;
    /// The session key of that login.
    QString sesskey;

protected:
    ~Application() = default;
};

} // namespace pavilo
