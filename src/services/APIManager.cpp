/*
 * Keeps the signed-in user's data and the links to the service's web pages, and opens those pages
 * on the device. setLinkURL() writes the current session and device into the stored links, so it
 * has to run again when either the links or the session key change. openPage() looks a link up by
 * the name from linkName() and hands it to openUrl(); both report failure through the popup.
 */
#include "services/APIManager.h"

#include "model/GlobalVars.h"
#include "platform/Device.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

const QString cannotOpen = u"페이지를 열 수 없습니다."_s;

// These names are the keys of link_data. One that matches no key yields an empty link, which
// openPage() reports as a page that cannot be opened.
QString linkName(WebPage page)
{
    // clang-format off
    switch (page) {
    case WebPage::StoreCoin: return u"storeCoin"_s;
    case WebPage::StoreEntUnlimit: return u"storeEntUnlimit"_s;
    case WebPage::StoreListUp: return u"storeListUp"_s;
    case WebPage::UserJoin: return u"userJoin"_s;
    case WebPage::UserFind: return u"userFind"_s;
    case WebPage::UserInfo: return u"userInfo"_s;
    case WebPage::Notice: return u"pageNotice"_s;
    }
    // clang-format on
    Q_UNREACHABLE();
}

QString withoutSessionQuery(const QString& link)
{
    // Without a session query indexOf() gives -1, and left() then returns the whole link.
    return link.left(link.indexOf(u"?sessKey"));
}

} // namespace

APIManager::APIManager(const GlobalVars& vars, Device& device, PopupManager& popups)
    : m_vars(vars)
    , m_device(device)
    , m_popups(popups)
{
}

// An accepted answer that carries no user id is replaced by a default Answer; refusals pass
// through unchanged.
Answer APIManager::userAnswer(const Answer& answer)
{
    return answer.accepted() && UserRecord::from(answer.data).id.isEmpty() ? Answer() : answer;
}

void APIManager::setUser(const Answer& answer)
{
    login_data = UserRecord::from(answer.data);
    bookmark_data = login_data->bookmarkArray;
}

void APIManager::setLinkURL()
{
    // The web pages expect this tail even after a query of the link's own.
    const QString query =
        u"?sessKey=%1&device[type]=%2&device[version]=%3"_s.arg(sessKey(), m_vars.DEVICE_TYPE, m_vars.DEVICE_VERSION);
    // The old tail is cut first, so repeated calls do not pile up: "notice?id=3?sessKey=old..."
    // becomes "notice?id=3" and then gets the new tail.
    for (QString& link : link_data)
        link = withoutSessionQuery(link) + query;
}

void APIManager::openPage(WebPage page, QObject* owner, const std::function<void()>& then) const
{
    // A link that start-up has not received opens nothing, and the tap must not seem to have been lost.
    const QString link = link_data.value(linkName(page));
    if (link.isEmpty())
        return m_popups.tell(cannotOpen, owner, then);
    openUrl(QUrl(link), owner, then);
}

void APIManager::openUrl(const QUrl& url, QObject* owner, const std::function<void()>& then) const
{
    // An empty address counts as done and still runs the continuation, which is why openPage()
    // catches a missing link beforehand.
    if (url.isEmpty() || m_device.openUrl(url)) {
        if (then)
            then();
        return;
    }
    m_popups.tell(cannotOpen, owner, then);
}

// Gives the link without the session key, or an empty string if there is no such link.
QString APIManager::publicLink(WebPage page) const
{
    return withoutSessionQuery(link_data.value(linkName(page)));
}

} // namespace pavilo
