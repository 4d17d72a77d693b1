#pragma once

#include "lists/FavorListComponent.h"
#include "lists/ListPage.h"

namespace pavilo {

/// The favourites tab's page.
///
/// The tab shows its rows as the user left them, filter, open controls and place too: each build takes them from the
/// page data, and only the refresh button, a removal or a change of the favourites fetches anew.
class FavorListPage : public pavilo::ListPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(pavilo::FavorListComponent* list READ list CONSTANT)

public:
    FavorListPage(Services& services, PageStack& stack);
    ~FavorListPage() override;

    void activate() override;

    FavorListComponent* list() { return &m_list; }

private:
    FavorListComponent m_list;
};

} // namespace pavilo
