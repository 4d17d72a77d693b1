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

FavorListPage::~FavorListPage()
{
    keepData(QVariant::fromValue(m_list.kept()));
}

void FavorListPage::activate()
{
    ListPage::activate();
    if (!m_list.restore(data().value<FavorListComponent::Kept>()))
        m_list.init();
}

} // namespace pavilo
