#pragma once

#include "lists/ListPage.h"
#include "lists/LiveListComponent.h"
#include "lists/StartUp.h"

namespace pavilo {

/// The live tab's page. Its first showing drives start-up.
class LiveListPage : public pavilo::ListPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(pavilo::LiveListComponent* list READ list CONSTANT)
    Q_PROPERTY(bool startingUp READ startingUp NOTIFY startingUpChanged)
    Q_PROPERTY(bool loadingAnimation READ loadingAnimation CONSTANT)

public:
    LiveListPage(Services& services, PageStack& stack);

    void activate() override;

    LiveListComponent* list() { return &m_list; }
    bool startingUp() const { return m_startingUp; }
    /// Whether this edition has an animation of its own in place of the busy indicator.
    bool loadingAnimation() const;

    Q_INVOKABLE void openMenu() { push(Route::MainNavi, {}, Slide::Up); }

signals:
    void startingUpChanged();

private:
    void resetLiveListComponent();
    void askPermission();

    LiveListComponent m_list;
    StartUp m_startUp;
    bool m_startingUp = true;
};

} // namespace pavilo
