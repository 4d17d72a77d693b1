#include "services/UserBlock.h"

#include "services/APIManager.h"
#include "services/GlobalFunctions.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "shell/Page.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {

UserBlock::UserBlock(Services& services, Page& page)
    : m_services(services)
    , m_page(page)
{
    read();
    // A verification's check may end the login while this is shown, once it has left its page.
    connect(&services.functions, &GlobalFunctions::loginEnded, this, &UserBlock::read);
}

void UserBlock::read()
{
    const APIManager& holders = m_services.holders;
    loggedIn = holders.loggedIn();
    loginId = loggedIn ? holders.login_data->id : QString();
    loginNick = loggedIn ? holders.login_data->nick : QString();
    adult = loggedIn && holders.login_data->authBirthdayAdultYN == u"Y";
    emit changed();
}

QString UserBlock::adult_auth_txt() const
{
    return adult ? u"인증됨"_s : u"미인증"_s;
}

void UserBlock::moveLoginView()
{
    m_page.push(Route::Login);
}

void UserBlock::authClick()
{
    if (m_services.holders.loggedIn() && m_services.holders.login_data->authBirthdayAdultYN == u"N")
        m_page.push(Route::AdultAuth);
}

void UserBlock::logoutClick()
{
    if (!m_services.functions.mayEndLogin(this))
        return;
    m_services.popups.select(u"로그아웃을 하시겠습니까?"_s, this, [this] {
        m_services.functions.goLogout();
        moveLoginView();
    });
}

void UserBlock::moveItemPage()
{
    if (m_services.holders.loggedIn())
        m_page.push(Route::Item);
    else
        m_services.popups.select(messages::loginRequired, this, [this] { moveLoginView(); });
}

} // namespace pavilo
