#pragma once

#include "shell/Page.h"

namespace pavilo {

class WatchEntry;
struct Services;

/// A tab's first page from which broadcasts are entered.
class ListPage : public pavilo::Page {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void activate() override;

protected:
    ListPage(Services& services, PageStack& stack, const QString& view);

    /// Opens the pages that the entry leads to, on this tab.
    void follow(WatchEntry& entry);
    /// Every order from a gift popup opens the heart store.
    void takeHeartOrders();

    Services& services() const { return m_services; }

private:
    Services& m_services;
};

} // namespace pavilo
