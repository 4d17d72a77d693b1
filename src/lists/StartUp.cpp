/*
 * Runs the steps from launch to the first list as a chain of callbacks: the update check, the
 * requests for shared data, the automatic login, then readyForList(). Without a stored login to
 * try, the user goes on as a guest.
 */
#include "lists/StartUp.h"

#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/AppService.h"
#include "services/Application.h"
#include "services/GlobalFunctions.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "services/UpdateCheck.h"
#include "shell/LocalStore.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {

StartUp::StartUp(Services& services)
    : m_services(services)
{
}

void StartUp::run()
{
    m_services.app.startApp();
    // The connection is made after start() returns, so the check must report its end later, not
    // from within start().
    connect(UpdateCheck::start(m_services), &UpdateCheck::upDateCheckEnd, this, &StartUp::updateCheckEndHandler);
}

void StartUp::updateCheckEndHandler()
{
    m_services.functions.requestEventRankingAPI();
    m_services.functions.requestBannerAPI();
    m_services.functions.requestDeniedAPI();
    m_services.app.updateCheckComplete();
    checkAutoLogin();
}

void StartUp::checkAutoLogin()
{
    LocalStore& store = m_services.store;
    // A choice that was never stored counts as off.
    if (!store.autoLogin().value_or(false) || store.id().isEmpty())
        return noAutoLogin();

    store.readPw(this, [this](const std::optional<QString>& password) {
        // A keyring that is out this time costs this start its automatic login, but not the user's choice.
        if (!password)
            return completeStartApp();
        if (password->isEmpty())
            return noAutoLogin();
        // The login is sent only from the connection's callback. The password is copied into it,
        // as the one passed in here may be gone by then.
        m_services.appService.connectTo(m_services.holders.version_data.serverApp, this,
                                        [this, password = *password] { reqAutoLogin(password); });
    });
}

void StartUp::reqAutoLogin(const QString& password)
{
    m_services.popups.closePopup();

    // The answer starts a new session, so it counts even if the user has left the page in the meantime.
    const auto resultHandler = [&services = m_services, self = QPointer(this)](const Answer& received) {
        const Answer answer = APIManager::userAnswer(received);
        if (answer.accepted()) {
            // The session is taken over before the page hears of the answer, so the first list is
            // fetched as the logged-in user.
            services.functions.acceptLogin(answer);
            services.appService.setLogin();
        }
        if (self)
            self->autoLoginResultHandler(answer);
    };
    const auto faultHandler = [self = QPointer(this)] {
        if (self)
            self->noAutoLogin();
    };
    // The API manager is the context instead of this object, so the handlers can still run once
    // the page has gone. That is why they reach this object through a QPointer.
    m_services.api.send(Label::Login, m_services.functions.loginFields(m_services.store.id(), password),
                        &m_services.api, resultHandler, faultHandler);
}

void StartUp::autoLoginResultHandler(const Answer& answer)
{
    if (!answer)
        return m_services.popups.alert(messages::noAnswer);
    if (answer.accepted())
        return completeStartApp();
    // A refusal shows the server's message and switches automatic login off, so the next start
    // does not repeat it.
    m_services.popups.alert(answer.message);
    noAutoLogin();
}

void StartUp::noAutoLogin()
{
    m_services.store.setAutoLogin(false);
    completeStartApp();
}

void StartUp::completeStartApp()
{
    // The page's slot runs within this emit, so the list is initialised before the links are
    // requested.
    emit readyForList();
    m_services.app.analyticsActivity(u"login"_s);
    m_services.functions.requestLinkAPI();
}

} // namespace pavilo
