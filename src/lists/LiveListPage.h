#pragma once

#include "lists/StartUp.h"
#include "shell/Page.h"

namespace pavilo {

/// The live tab's page. Its first showing drives start-up.
class LiveListPage : public pavilo::Page {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the navigator")

public:
    LiveListPage(Services& services, PageStack& stack);

    void activate() override;

private:
    void askPermission();

    Services& m_services;
    StartUp m_startUp;
};

} // namespace pavilo
