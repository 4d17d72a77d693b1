/*
 * Logs the user in and keeps what the two boxes ask for. A tap makes a LoginAttempt, which carries
 * copies of the input and the flags through the answer, the stored credentials and the connection
 * to the app service. The page may be closed at any point on that way, so an attempt touches it
 * only after asking its QPointer. The rest of the page opens the web pages for joining and for
 * finding an account.
 */
#include "account/LoginPage.h"

#include "model/Format.h"
#include "model/GlobalVars.h"
#include "services/APIManager.h"
#include "services/APIService.h"
#include "services/AppService.h"
#include "services/Application.h"
#include "services/GlobalFunctions.h"
#include "services/Services.h"
#include "services/UpdateCheck.h"
#include "shell/LocalStore.h"
#include "shell/Navigator.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

/// One tap on the login button. The server starts a new session whether or not the page is still there to hear of
/// it, so this outlives the page.
struct LoginAttempt {
    void loginResultHandler(const Answer& answer) const;
    void accept(const Answer& answer) const;
    void complete() const;

    Services& services;
    QString loginId;
    QString loginPw;
    bool saveId;
    bool autoLogin;
    QPointer<QObject> page;
    // Calls into the page, so it may be used only while the pointer above is set.
    std::function<void()> returnView;
};

void LoginAttempt::loginResultHandler(const Answer& answer) const
{
    if (page)
        services.popups.closeProgress();
    // An answer turned down here ends the attempt without an alert or a record.
    if (!APIManager::userAnswer(answer))
        return;

    if (answer.accepted())
        accept(answer);
    else
        services.popups.alert(answer.message, page);
    // Reached for refused logins as well as for accepted ones.
    services.app.analyticsActivity(u"login"_s);
}

void LoginAttempt::accept(const Answer& answer) const
{
    services.functions.acceptLogin(answer);
    LocalStore& store = services.store;
    // Every login writes the id and the password together, so a saved id names whose password is kept.
    const bool sameId = store.id() == loginId;
    // Has to come after the comparison above, which needs the id of the previous login.
    store.setId(saveId ? loginId : QString());
    if (!autoLogin) {
        // Without automatic login no earlier password stays behind.
        store.setPw({});
    } else {
        // If the password cannot be sealed, the old one may stay only if it belongs to the same
        // id. After a change from "user1" to "user2" it is forgotten, or it would be paired with
        // the wrong id.
        store.setPw(loginPw, sameId ? LocalStore::IfUnsealed::KeepOld : LocalStore::IfUnsealed::Forget, &services.api,
                    [&popups = services.popups](bool kept) {
                        if (!kept)
                            popups.tell(u"비밀번호를 저장할 수 없어\n자동 로그인이 되지 않습니다."_s);
                    });
    }

    if (services.appService.connected())
        return complete();
    // The callback takes a copy, because this attempt may be gone by the time the connection
    // stands.
    services.appService.connectTo(services.holders.version_data.serverApp, &services.api,
                                  [attempt = *this] { attempt.complete(); });
}

void LoginAttempt::complete() const
{
    services.appService.setLogin();
    // The links are requested once the update check has ended. The receiver is not the page, so
    // this happens even after the page has closed.
    QObject::connect(UpdateCheck::start(services), &UpdateCheck::upDateCheckEnd, &services.functions,
                     &GlobalFunctions::requestLinkAPI);
    if (page)
        returnView();
}

} // namespace

LoginPage::LoginPage(Services& services, PageStack& stack)
    : SubPage(stack, u"Account/LoginView.qml"_s)
    , m_services(services)
{
}

// Start-up takes an absent flag as off, so what the boxes show has to be stored.
void LoginPage::activate()
{
    m_services.store.setAutoLogin(autoLogin());
    m_services.store.setSaveId(saveId());
}

QString LoginPage::savedId() const
{
    return saveId() ? m_services.store.id() : QString();
}

bool LoginPage::saveId() const
{
    // Nothing stored yet counts as on.
    return m_services.store.saveId().value_or(true);
}

bool LoginPage::autoLogin() const
{
    return m_services.store.autoLogin().value_or(true);
}

// Changes the flag only; the stored id follows at the next accepted login.
void LoginPage::saveIdClick(bool on)
{
    m_services.store.setSaveId(on);
    emit flagsChanged();
}

void LoginPage::autoLoginClick(bool on)
{
    m_services.store.setAutoLogin(on);
    emit flagsChanged();
}

void LoginPage::loginClick(const QString& loginId, const QString& loginPw)
{
    if (loginId.isEmpty())
        return m_services.popups.alert(u"아이디를 입력해야 합니다."_s, this);
    if (loginPw.isEmpty())
        return m_services.popups.alert(u"비밀번호를 입력해야 합니다."_s, this);

    m_services.popups.progress(u"로그인중입니다."_s, this);
    // The flags are read at the tap, so a box changed while the answer is pending does not affect
    // this attempt.
    const LoginAttempt attempt{m_services, loginId, loginPw, saveId(), autoLogin(), this, [this] { returnView(); }};
    m_services.api.send(Label::Login, m_services.functions.loginFields(loginId, loginPw), &m_services.api,
                        [attempt](const Answer& answer) { attempt.loginResultHandler(answer); });
}

void LoginPage::returnView()
{
    // Only the favourites and the cast tab are returned to; any other value leads to the live tab.
    const auto wanted = static_cast<Tab>(m_services.vars.select_view);
    stack().navigator().selectTab(wanted == Tab::Favor || wanted == Tab::Cast ? wanted : Tab::Live);
    stack().popToFirstPage();
}

void LoginPage::joinClickHandler()
{
    const LocalStore& store = m_services.store;
    // A stored join link counts only until its limit date; after that, or without a link, the
    // general join page opens.
    if (!store.join().isEmpty() && m_services.clock.now().toMSecsSinceEpoch() < getTime(store.limitDate()))
        m_services.holders.openUrl(QUrl(store.join()));
    else
        m_services.holders.openPage(WebPage::UserJoin);
}

void LoginPage::findUser()
{
    m_services.holders.openPage(WebPage::UserFind);
}

} // namespace pavilo
