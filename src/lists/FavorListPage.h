#pragma once

#include "lists/FavorListComponent.h"
#include "lists/ListPage.h"

namespace pavilo {

/// The favourites tab's page.
class FavorListPage : public pavilo::ListPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(pavilo::FavorListComponent* list READ list CONSTANT)

public:
    FavorListPage(Services& services, PageStack& stack);

    void activate() override;

    FavorListComponent* list() { return &m_list; }

private:
    FavorListComponent m_list;
};

} // namespace pavilo
