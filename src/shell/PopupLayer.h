#pragma once

#include "shell/Popup.h"

#include <QAbstractListModel>

#include <functional>
#include <memory>

namespace pavilo {

/// The open popups, lowest first. The message box stays above all others.
class PopupLayer : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the application")

public:
    using CloseHandler = std::function<void(bool commit, const QVariant& data)>;

    /// The popup is dismissed when its owner is destroyed; without an owner it stays until it is closed. It is deleted
    /// soon after it is taken down, so hold the result in a QPointer.
    Popup* open(std::unique_ptr<Popup> popup, QObject* owner, CloseHandler onClose = {});

    /// Destroys every popup now, without a result.
    void clear();

    /// The topmost open popup of that class, or null.
    template <typename T>
    T* find() const
    {
        for (auto popup = m_popups.rbegin(); popup != m_popups.rend(); ++popup) {
            if (T* found = qobject_cast<T*>(*popup))
                return found;
        }
        return nullptr;
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void remove(Popup* popup);

    QList<Popup*> m_popups;
};

} // namespace pavilo
