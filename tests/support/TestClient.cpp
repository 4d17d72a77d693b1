/*
 * Runs one client inside the test process and steers it through its own services, against a dev
 * server owned by the caller. The first call that needs the client builds it from the public
 * members, and later calls reuse it until quit() drops it. Starting does not wait by itself, so
 * the two start helpers spin the event loop until the client, and for a login the server too,
 * reports the expected state.
 */
#include "support/TestClient.h"

#include "app/PAVILO_ANDROID.h"
#include "desktop/Renderer.h"
#include "media/CaptureDevices.h"

using namespace Qt::StringLiterals;

namespace pavilo::test {

TestClient::TestClient(DevServer& server)
    : capture(new media::CaptureDevices(media::CaptureDevices::forTests()))
    , m_server(server)
{
    chooseRenderer();
    config.ENV_URL = server.envUrl();
    // The servers date their records by the real clock.
    fake.clock.setNow(QDateTime::currentDateTime());
}

TestClient::~TestClient() = default;

PAVILO_ANDROID& TestClient::app()
{
    if (!m_app)
        m_app = std::make_unique<PAVILO_ANDROID>(config, fake.platform, *capture, profile.path());
    return *m_app;
}

Services& TestClient::services()
{
    return app().services();
}

Navigator& TestClient::navigator()
{
    return app().navigator();
}

void TestClient::launch()
{
    app().start();
}

void TestClient::startAsGuest()
{
    services().store.setPermissionOn(true);
    launch();
    await([this] { return services().vars.mainComp; }, u"the end of start-up"_s);
}

void TestClient::startAs(const QString& id)
{
    LocalStore& store = services().store;
    store.setAutoLogin(true);
    store.setId(id);
    store.setPw(m_server.account(id).password);
    // The password has to be in the store before the launch, for the automatic login to find it.
    await([&store] { return store.hasPw(); }, u"the stored password"_s);

    startAsGuest();
    await([&] { return app().login_on && m_server.app().isLoggedIn(id); }, u"the login of "_s + id);
}

void TestClient::quit()
{
    // References taken earlier from app(), services() or navigator() dangle after this; the next
    // call to one of them builds a new client.
    m_app.reset();
}

QString TestClient::message()
{
    const AlertPopup* box = services().popups.alert_popup();
    return box ? box->msg : QString();
}

void TestClient::awaitMessage(const QString& text)
{
    await([&] { return message() == text; }, u"the message \"%1\""_s.arg(text));
}

void TestClient::confirm()
{
    answer(true);
}

void TestClient::cancel()
{
    answer(false);
}

void TestClient::answer(bool confirmed)
{
    AlertPopup* box = services().popups.alert_popup();
    // Throws at once instead of waiting, so a test that expects a box calls awaitMessage() first.
    if (!box || !(confirmed ? box->confirmable() : box->cancellable()))
        throw std::runtime_error("no message box has that button; showing: " + message().toStdString());
    box->close(confirmed);
}

void TestClient::back()
{
    app().onBackKey();
}

void TestClient::await(const std::function<bool()>& condition, const QString& what)
{
    if (waitUntil(condition))
        return;
    const Page* shown = navigator().page();
    throw std::runtime_error(u"Gave up waiting for %1. The page is %2 and the message \"%3\"."_s
                                 .arg(what, shown ? shown->metaObject()->className() : "none", message())
                                 .toStdString());
}

} // namespace pavilo::test
