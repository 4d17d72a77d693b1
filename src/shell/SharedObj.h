#pragma once

#include "model/CollectionManager.h"
#include "shell/PopupLayer.h"

namespace pavilo {

/// Opens the popups that several screens share. Each goes when its owner does. The local store is LocalStore.
class SharedObj : public QObject {
    Q_OBJECT

public:
    using CloseHandler = PopupLayer::CloseHandler;
    /// The gift popup belongs to a layer above this one, so the application supplies it.
    using GiftPopupFactory = std::function<std::unique_ptr<Popup>(const QString& casterIdx)>;

    SharedObj(PopupLayer& layer, GiftPopupFactory giftPopup);

    /// The room-password prompt; a commit carries the typed text.
    Popup* nativeTextinputDigStart(const QString& title, const QString& message, QObject* owner, CloseHandler onClose);
    Popup* openMyAlertAdult(QObject* owner, CloseHandler onClose);
    /// A commit carries the chosen row's `num`.
    Popup* openMyAlertForList(const QString& title, const QList<Option>& rows, QObject* owner, CloseHandler onClose);
    /// Closes with a commit once a gift has been sent to the broadcaster of that user index.
    Popup* openMyAlertForPresent(const QString& casterIdx, QObject* owner, CloseHandler onClose);

    /// Whether the page that is shown answers orderHeart.
    bool takesHeartOrders() const;

signals:
    /// A heart popup wants the heart store. The page that is shown decides how to get there. \a refusal is the
    /// server's message when the popup has closed meanwhile, so the user is to be asked first.
    void orderHeart(const QString& refusal);

private:
    PopupLayer& m_layer;
    GiftPopupFactory m_giftPopup;
};

} // namespace pavilo
