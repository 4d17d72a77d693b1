#include "lists/MainNaviPage.h"

#include "platform/Device.h"
#include "services/APIManager.h"
#include "services/GlobalFunctions.h"
#include "services/Services.h"
#include "shell/Navigator.h"

using namespace Qt::StringLiterals;

namespace pavilo {

MainNaviPage::MainNaviPage(Services& services, PageStack& stack)
    : SubPage(stack, u"Lists/MainNaviView.qml"_s)
    , m_services(services)
    , m_user(services, *this)
{
}

void MainNaviPage::activate()
{
    rereadUser();
    // The profile may have been changed in the browser.
    connect(&m_services.device, &Device::activated, this, &MainNaviPage::rereadUser);
}

void MainNaviPage::rereadUser()
{
    if (m_services.holders.loggedIn())
        m_services.functions.requestUserInfoAPI();
}

bool MainNaviPage::handleBackKey()
{
    pop();
    return true;
}

void MainNaviPage::backClickHandler()
{
    stack().popToFirstPage(Slide::Down);
}

void MainNaviPage::listClickHandler(const QString& link)
{
    static const QMap<QString, Tab> tabs{
        {u"ranking"_s, Tab::Ranking}, {u"favor"_s, Tab::Favor}, {u"broSet"_s, Tab::Cast}, {u"app"_s, Tab::Settings}};

    if (link == u"live") {
        stack().popToFirstPage();
    } else if (link == u"item") {
        m_user.moveItemPage();
    } else if (link == u"mobile") {
        m_services.holders.openPage(WebPage::UserInfo);
    } else if (tabs.contains(link)) {
        pop();
        stack().navigator().selectTab(tabs[link]);
    }
}

} // namespace pavilo
