/*
 * Serves the side menu: a fixed table of entries, and the handler that turns a tapped entry's code
 * into a move. The codes in entries() must match those in listClickHandler(), where an unknown
 * code does nothing. While someone is logged in, the user's data is requested on activation and
 * when the device reports that it is active again.
 */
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

QVariantList MainNaviPage::entries()
{
    const auto entry = [](const QString& link, const QString& image, const QString& title) {
        return QVariantMap{{u"link"_s, link}, {u"image"_s, image}, {u"title"_s, title}};
    };
    // The league ("vorlinga"), replay ("vod") and "mybj" entries show in no edition, so they are not here.
    return {entry(u"live"_s, u"live"_s, u"라이브"_s),       entry(u"ranking"_s, u"trophy"_s, u"BJ 랭킹"_s),
            entry(u"favor"_s, u"star"_s, u"즐겨찾기"_s),    entry(u"broSet"_s, u"video"_s, u"방송하기"_s),
            entry(u"item"_s, u"store"_s, u"아이템 구매"_s), entry(u"mobile"_s, u"user"_s, u"마이페이지"_s),
            entry(u"app"_s, u"settings"_s, u"설정"_s)};
}

bool MainNaviPage::handleBackKey()
{
    // The back key leaves only this page, whereas backClickHandler() goes back to the first one.
    pop();
    return true;
}

void MainNaviPage::backClickHandler()
{
    stack().popToFirstPage(Slide::Down);
}

void MainNaviPage::listClickHandler(const QString& link)
{
    // These codes lead to another tab; the other three are handled by name below.
    static const QMap<QString, Tab> tabs{
        {u"ranking"_s, Tab::Ranking}, {u"favor"_s, Tab::Favor}, {u"broSet"_s, Tab::Cast}, {u"app"_s, Tab::Settings}};

    if (link == u"live") {
        stack().popToFirstPage();
    } else if (link == u"item") {
        m_user.moveItemPage();
    } else if (link == u"mobile") {
        m_services.holders.openPage(WebPage::UserInfo);
    } else if (tabs.contains(link)) {
        // The menu is taken off before the tab changes, so it does not stay on the stack being
        // left.
        pop();
        stack().navigator().selectTab(tabs[link]);
    }
}

} // namespace pavilo
