#pragma once

#include "shell/Page.h"

namespace pavilo {

struct Services;

/// What the user holds of the paid goods, each with the way to its store.
class ItemPage : public pavilo::SubPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    ItemPage(Services& services, PageStack& stack);

    void activate() override;

    /// For each item its `title`, `picture`, `status`, `missing`, `description` and `mark`; none for a guest.
    QVariantList rows() const { return m_rows; }
    int selectedIndex() const { return m_selectedIndex; }
    /// Opens the row's store, unless the row is the selected one already.
    Q_INVOKABLE void choose(int index);

signals:
    void selectedIndexChanged();

private:
    Services& m_services;
    QVariantList m_rows;
    int m_selectedIndex = -1;
};

} // namespace pavilo
