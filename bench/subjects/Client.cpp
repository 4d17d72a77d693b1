// The client, put together as in src/app/main.cpp, with a Driver in place of the user.
#include "app/MainWindow.h"
#include "app/PAVILO_ANDROID.h"
#include "bench/Wait.h"
#include "bench/subjects/Driver.h"
#include "desktop/DesktopPlatform.h"
#include "media/CaptureDevices.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>

using namespace Qt::StringLiterals;
using namespace pavilo;

namespace {

/// Leaves the store as a user would have who has been here before.
void prepareStore(LocalStore& store, const QString& userId, const QString& password)
{
    if (!store.permissionOn())
        store.setPermissionOn(true);
    // Without a user, the login in the store stays as it is.
    if (userId.isEmpty())
        return;
    store.setAutoLogin(true);
    store.setId(userId);
    store.setPw(password);
    // main() starts the client right after this, so the password has to be in the store by now.
    // The wait throws after a minute.
    bench::waitFor(u"the keyring"_s, [&store] { return store.hasPw(); });
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);

    QCommandLineParser options;
    for (const QString& name : {u"env-url"_s, u"profile"_s, u"user"_s, u"password"_s})
        options.addOption({name, {}, name});
    options.addOption({u"x"_s, u"Where the window stands. There is none without it."_s, u"x"_s});
    options.process(application);

    Config config;
    config.ENV_URL = options.value(u"env-url"_s);
    media::CaptureDevices capture({}, {});
    DesktopPlatform desktop(options.value(u"profile"_s));
    // Nothing is built on the profile unless the claim to it is granted.
    if (desktop.claim({}) != SingleInstance::Claim::Granted)
        return EXIT_FAILURE;

    PAVILO_ANDROID client(config, desktop.platform(), capture, desktop.profileDir());
    // The store is filled before start(), so that the client finds the permission and the login
    // there when it starts.
    prepareStore(client.services().store, options.value(u"user"_s), options.value(u"password"_s));
    client.start();

    // Declared after the client it is built on, so it is destroyed first. It stays empty without
    // "x".
    std::optional<MainWindow> window;
    if (options.isSet(u"x"_s)) {
        window.emplace(client);
        window->setIcon(QIcon(u":/assets/brand/app_icon.svg"_s));
        desktop.attach(&*window);
        window->setPosition(options.value(u"x"_s).toInt(), 0);
        window->show();
    }
    // The driver refers to both client and window and is therefore declared last. With a null
    // window it watches no frames.
    const bench::Driver driver(client, window ? &*window : nullptr);
    return QGuiApplication::exec();
}
