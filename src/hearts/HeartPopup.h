#pragma once

#include "hearts/SpendingPopup.h"
#include "hearts/StickerModel.h"
#include "shell/PopupLayer.h"

namespace pavilo {

/// The room's heart popup: one amount, or a range. A commit carries the accepted `Deal`, or a `SeriesOrder` that is
/// still to be run.
class HeartPopup : public pavilo::SpendingPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the chat panel")
    Q_PROPERTY(QAbstractItemModel* stickers READ stickers CONSTANT)
    Q_PROPERTY(QStringList intervals READ intervals CONSTANT)

public:
    HeartPopup(Services& services, const QString& mediaCode);

    QAbstractItemModel* stickers() { return &m_stickers; }
    QStringList intervals() const;

    Q_INVOKABLE QString totalLabel(const QString& start, const QString& end) const;
    Q_INVOKABLE void sendSingle(const QString& amount);
    /// `interval` is a position in `intervals`.
    Q_INVOKABLE void sendRange(const QString& start, const QString& end, int interval);

private:
    StickerModel m_stickers;
};

/// The handler also gets, as a second result, a deal that is accepted after the popup has closed, while `owner` lives.
HeartPopup* openMyAlertForHeart(Services& services, const QString& mediaCode, QObject* owner,
                                PopupLayer::CloseHandler onClose);

} // namespace pavilo
