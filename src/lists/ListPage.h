#pragma once

#include "shell/Page.h"

namespace pavilo {

class APIManager;
class WatchEntry;
struct Admission;
struct Services;

/// Shows the room of an accepted entry on the tab of that stack, unless another room is open.
void openRoom(APIManager& holders, PageStack& stack, const Admission& admission);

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
    /// An order from a gift popup opens the heart store; one that a late refusal gives asks first.
    void takeHeartOrders();

    Services& services() const { return m_services; }

private:
    Services& m_services;
};

} // namespace pavilo
