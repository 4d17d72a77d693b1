/*
 * Owns the open popups and shows them to the view as list rows. open() wires a popup so that its
 * takenDown leads to remove(), whichever way it ends.
 */
#include "shell/PopupLayer.h"

#include "shell/AlertPopup.h"

namespace pavilo {

Popup* PopupLayer::open(std::unique_ptr<Popup> opened, QObject* owner, CloseHandler onClose)
{
    Popup* popup = opened.release();
    popup->setParent(this);
    connect(popup, &Popup::takenDown, this, [this, popup] { remove(popup); });
    if (owner)
        connect(owner, &QObject::destroyed, popup, &Popup::dismiss);
    // With the owner as context, the handler cannot run once the owner is destroyed.
    if (onClose)
        connect(popup, &Popup::closed, owner ? owner : this, std::move(onClose));

    // With three rows and the message box at row 2, a new popup takes row 2 and the box moves to
    // 3.
    const int row = rowCount() - (find<AlertPopup>() ? 1 : 0);
    beginInsertRows({}, row, row);
    m_popups.insert(row, popup);
    endInsertRows();
    return popup;
}

void PopupLayer::clear()
{
    while (!m_popups.isEmpty())
        m_popups.last()->dismiss();
    // Also deletes at once those taken down earlier that still wait for deleteLater().
    qDeleteAll(findChildren<Popup*>(Qt::FindDirectChildrenOnly));
}

void PopupLayer::remove(Popup* popup)
{
    const int row = static_cast<int>(m_popups.indexOf(popup));
    beginRemoveRows({}, row, row);
    m_popups.removeAt(row);
    endRemoveRows();
    // Deferred, because the popup is still sending its signals.
    popup->deleteLater();
}

int PopupLayer::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_popups.size());
}

QVariant PopupLayer::data(const QModelIndex& index, int role) const
{
    return role == Qt::UserRole ? QVariant::fromValue(m_popups.value(index.row())) : QVariant();
}

QHash<int, QByteArray> PopupLayer::roleNames() const
{
    return {{Qt::UserRole, "popup"}};
}

} // namespace pavilo
