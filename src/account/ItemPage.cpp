/*
 * Shows what the user holds and opens the store that belongs to a chosen row. activate() builds
 * the rows from the login data, or asks a guest to log in and leaves them empty. It also requests
 * the user's data anew, then and whenever the device reports activation.
 */
#include "account/ItemPage.h"

#include "platform/Device.h"
#include "services/APIManager.h"
#include "services/GlobalFunctions.h"
#include "services/Messages.h"
#include "services/Services.h"
#include "shell/PopupManager.h"

#include <array>

using namespace Qt::StringLiterals;

namespace pavilo {
namespace {

/// In the order of the rows.
constexpr std::array stores{WebPage::StoreCoin, WebPage::StoreEntUnlimit, WebPage::StoreListUp};

QString picture(const QString& name, bool on)
{
    // The "heart" picture, switched on, is qrc:/assets/pictures/heart_on.svg.
    return u"qrc:/assets/pictures/%1_%2.svg"_s.arg(name, on ? u"on"_s : u"off"_s);
}

// Hearts are counted, not used for a time, so this row is never missing and its mark is always on;
// at zero only the picture goes off.
QVariantMap heartRow(qint64 coinHave)
{
    return {{u"title"_s, u"하트"_s},
            {u"picture"_s, picture(u"heart"_s, coinHave != 0)},
            {u"status"_s, u"현재 %1개 보유중입니다."_s.arg(coinHave)},
            {u"missing"_s, false},
            {u"description"_s, u"bj에게 선물할 수 있는 아이템입니다."_s},
            {u"mark"_s, picture(u"item"_s, true)}};
}

// The picture and the mark are opposites: an item in use has its picture on and its mark off.
QVariantMap itemRow(const PurchaseItem& item, const QString& title, const QString& art, const QString& description)
{
    return {{u"title"_s, title},
            {u"picture"_s, picture(art, item.inUse())},
            {u"status"_s, item.inUse() ? u"사용중(%1)"_s.arg(item.day) : u"보유하고 있지 않습니다."_s},
            {u"missing"_s, !item.inUse()},
            {u"description"_s, description},
            {u"mark"_s, picture(u"item"_s, !item.inUse())}};
}

} // namespace

ItemPage::ItemPage(Services& services, PageStack& stack)
    : SubPage(stack, u"Account/ItemView.qml"_s)
    , m_services(services)
{
}

void ItemPage::activate()
{
    const auto& user = m_services.holders.login_data;
    if (!user)
        return m_services.popups.select(messages::loginRequired, this, [this] { push(Route::Login); });

    // Has to keep the order of the stores above, as choose() uses a row's index for both.
    m_rows = {heartRow(user->coinHave),
              itemRow(user->entUnlimit, u"풀방 입장권"_s, u"full"_s, u"정원이 가득찬 방에 입장이 가능합니다."_s),
              itemRow(user->listUp, u"리스트 업"_s, u"list"_s, u"내 방송이 맨 위에 노출 됩니다."_s)};

    GlobalFunctions& functions = m_services.functions;
    functions.requestUserInfoAPI();
    // Something may have been bought in the browser.
    connect(&m_services.device, &Device::activated, this, [&functions] { functions.requestUserInfoAPI(); });
}

void ItemPage::choose(int index)
{
    // Stores the new index and compares the old one in a single step. The index starts at -1, so
    // the first tap on row 0 gets through, while a second tap on it does nothing.
    if (std::exchange(m_selectedIndex, index) == index)
        return;
    emit selectedIndexChanged();
    // The index has to be that of a row, 0 to 2; at() throws on any other.
    m_services.holders.openPage(stores.at(size_t(index)));
}

} // namespace pavilo
