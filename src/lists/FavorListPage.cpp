#include "lists/FavorListPage.h"

using namespace Qt::StringLiterals;

namespace pavilo {

FavorListPage::FavorListPage(Services& services, PageStack& stack)
    : ListPage(services, stack, u"Lists/FavorListView.qml"_s)
    , m_list(services)
{
    follow(m_list.entry());
    takeHeartOrders();
}

void FavorListPage::activate()
{
    ListPage::activate();
    m_list.init();
}

} // namespace pavilo
