#pragma once

#include "devserver/DevServer.h"
#include "model/Config.h"
#include "services/Services.h"
#include "shell/Navigator.h"
#include "shell/PopupLayer.h"
#include "support/FakePlatform.h"
#include "support/Wait.h"

#include <QTemporaryDir>

#include <memory>

namespace pavilo {
class PAVILO_ANDROID;
}

namespace pavilo::test {

namespace seed = devserver::seed;
using devserver::DevServer;

/// A real client without a window, on a fake phone and a virtual clock. Several can share one DevServer.
/// The functions that wait throw when they give up, which fails the test.
class TestClient {
public:
    explicit TestClient(DevServer& server);
    ~TestClient();

    // Open to change until the client is built.
    Config config;
    FakePlatform fake;
    QTemporaryDir profile;
    std::unique_ptr<media::CaptureDevices> capture;

    /// Builds the client on first use, without starting it.
    PAVILO_ANDROID& app();
    Services& services();
    Navigator& navigator();

    /// Starts as it is, on a first run with the permission notice, and does not wait.
    void launch();
    /// These two have accepted the notice, and return when start-up is done.
    void startAsGuest();
    /// By the automatic login.
    void startAs(const QString& id);
    /// Destroys the client. The profile and the phone stay, so the next start is a restart.
    void quit();

    /// The page that is shown, if it is of that class and navigation has settled.
    template <typename T>
    T* page()
    {
        return navigator().isSettled() ? qobject_cast<T*>(navigator().page()) : nullptr;
    }
    template <typename T>
    T& awaitPage()
    {
        await([this] { return page<T>() != nullptr; }, T::staticMetaObject.className());
        return *page<T>();
    }

    template <typename T>
    T* popup()
    {
        return services().popupLayer.find<T>();
    }
    template <typename T>
    T& awaitPopup()
    {
        await([this] { return popup<T>() != nullptr; }, T::staticMetaObject.className());
        return *popup<T>();
    }

    /// The text of the open message box; null when there is none.
    QString message();
    void awaitMessage(const QString& text);
    /// Answers the open message box.
    void confirm();
    void cancel();
    void back();

    /// Like ASSERT_EVENTUALLY, for functions that return a value.
    void await(const std::function<bool()>& condition, const QString& what);

private:
    void answer(bool confirmed);

    DevServer& m_server;
    std::unique_ptr<PAVILO_ANDROID> m_app;
};

} // namespace pavilo::test
