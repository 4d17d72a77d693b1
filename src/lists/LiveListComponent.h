#pragma once

#include "lists/BannerRotation.h"
#include "lists/LiveList.h"

namespace pavilo {

/// The live tab's list, which has the banner row and a choice of order.
class LiveListComponent : public pavilo::LiveList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its page")
    Q_PROPERTY(int sort_num READ sortNum NOTIFY sortNumChanged)
    Q_PROPERTY(pavilo::BannerRotation* banner READ banner CONSTANT)

public:
    LiveListComponent(Services& services, const QString& listCode);

    int sortNum() const { return static_cast<int>(m_sortKey); }
    /// A number that names no key sorts by viewers.
    void setSortNum(int number);
    BannerRotation* banner() { return &m_banner; }
    bool busy() const override { return m_returning || LiveList::busy(); }

    /// First moves the connection back to the environment's server, if an entry took it to another.
    void init() override;
    Q_INVOKABLE void orderByChangeHandler(int index);
    /// A reload that shows its result from the top.
    Q_INVOKABLE void search();

signals:
    void sortNumChanged();

private:
    SortKey sortKey() const override { return m_sortKey; }
    bool prepareBanner() override;
    void setReturning(bool returning);

    BannerRotation m_banner;
    SortKey m_sortKey = SortKey::Users;
    bool m_returning = false;
};

} // namespace pavilo
