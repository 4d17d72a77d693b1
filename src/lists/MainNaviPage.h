#pragma once

#include "services/UserBlock.h"
#include "shell/Page.h"

namespace pavilo {

/// The side menu of the live tab: which entries it shows, and where each leads.
class MainNaviPage : public pavilo::SubPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(QObject* user READ user CONSTANT)
    Q_PROPERTY(QVariantList entries READ entries CONSTANT)

public:
    MainNaviPage(Services& services, PageStack& stack);

    void activate() override;
    bool handleBackKey() override;
    void backClickHandler() override;

    UserBlock* user() { return &m_user; }
    /// The entries in their order, each a `link` for listClickHandler(), an `image` and a `title`.
    static QVariantList entries();
    /// \a link is an entry's code.
    Q_INVOKABLE void listClickHandler(const QString& link);

private:
    void rereadUser();

    Services& m_services;
    UserBlock m_user;
};

} // namespace pavilo
