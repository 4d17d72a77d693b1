#pragma once

#include "lists/FavorList.h"

namespace pavilo {

/// The favourites tab's list, whose rows can also be removed and given hearts.
class FavorListComponent : public pavilo::FavorList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its page")
    Q_PROPERTY(int filterIndex READ filterIndex NOTIFY filterIndexChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    /// Where the view is to start, {key, copy, offset} as `keepPlace` took it: empty for the top, and for rows anew.
    Q_PROPERTY(QVariantMap startPlace READ startPlace NOTIFY startPlaceChanged)

public:
    /// Where the view stands: the record of the row under its top, which of that record's rows it is, and how far
    /// above the top the row begins. No record: at the very top.
    struct Place {
        QString key;
        int copy = 0;
        qreal offset = 0;
    };

    /// What the list shows, for its page to keep while it is not shown.
    struct Kept {
        QString owner; ///< Whose favourites they are.
        Filter filter = Filter::OnAir;
        std::optional<QList<FavorRow>> favourites; ///< None while a fetch was still wanted.
        QString selectedId;
        Place place;
    };

    explicit FavorListComponent(Services& services);

    Kept kept() const;
    /// Shows the rows as they were left, and returns false when they are not there to show: the first time, for
    /// another user, or once the favourites have changed since.
    bool restore(const Kept& kept);

    /// A fetch has its progress box instead.
    bool busy() const override { return entering(); }
    int filterIndex() const { return static_cast<int>(filter()); }
    /// The row that shows its controls, or -1.
    int selectedIndex() const { return m_selectedIndex; }
    QVariantMap startPlace() const;

    /// The view tells where it stands whenever that changes.
    Q_INVOKABLE void keepPlace(const QString& key, int copy, qreal offset);
    Q_INVOKABLE void orderByChangeHandler(int index);
    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void channelDelete(int row);
    Q_INVOKABLE void giveHearts(int row);

signals:
    void filterIndexChanged();
    void selectedIndexChanged();
    void startPlaceChanged();

private:
    void setProgressView(bool on) override;
    void requestRemoval(const QString& casterIdx);
    void removalResultHandler(const Answer& answer);

    int m_selectedIndex = -1;
    QString m_selectedId; ///< Whose row it is.
    Place m_place;
    Place m_startPlace;
};

} // namespace pavilo
