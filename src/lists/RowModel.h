#pragma once

#include <QAbstractListModel>

#include <algorithm>
#include <functional>
#include <numeric>

namespace pavilo {

/// What a view needs of a list to keep its place: which record each row shows, and a notice around an update.
class KeyedRows : public QAbstractListModel {
    Q_OBJECT

public:
    /// Empty when there is no such row.
    Q_INVOKABLE virtual QString keyAt(int row) const = 0;
    /// Which of the rows of its key it is, counted from 0: an answer may list a record twice.
    Q_INVOKABLE int copyAt(int row) const
    {
        const QString key = keyAt(row);
        int copy = 0;
        for (int before = 0; before < row; ++before)
            copy += keyAt(before) == key;
        return copy;
    }
    /// That row of that key, the first by default, or -1. An update carries each copy over to the same copy.
    Q_INVOKABLE int rowOf(const QString& key, int copy = 0) const
    {
        for (int row = 0; row < rowCount(); ++row) {
            if (keyAt(row) == key && copy-- == 0)
                return row;
        }
        return -1;
    }

signals:
    /// Around the moves, insertions and removals of one update.
    void aboutToUpdate();
    void updated();
};

/// A list of records whose roles are worked out when a row is drawn.
template <typename Row>
class RowModel : public KeyedRows {
public:
    struct Role {
        QByteArray name;
        std::function<QVariant(const Row&)> value;
    };
    using Roles = QList<Role>;

    explicit RowModel(Roles roles)
        : m_roles(std::move(roles))
    {
    }

    const QList<Row>& rows() const { return m_rows; }
    /// Null when there is no such row.
    const Row* at(int index) const { return index >= 0 && index < m_rows.size() ? &m_rows[index] : nullptr; }

    void replace(QList<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }

    /// The same, by `Row::key()`: a row that stays is moved to its new place, so a view keeps its rows under the
    /// finger. The n-th row of a key continues the n-th one before.
    void update(QList<Row> rows);

    void append(Row row)
    {
        beginInsertRows({}, rowCount(), rowCount());
        m_rows.append(std::move(row));
        endInsertRows();
    }

    QString keyAt(int row) const override
    {
        if constexpr (requires(const Row& r) { r.key(); })
            return at(row) ? at(row)->key() : QString();
        else
            return {};
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const Row* row = at(index.row());
        const int position = role - Qt::UserRole;
        return row && position >= 0 && position < m_roles.size() ? m_roles[position].value(*row) : QVariant();
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (const Role& role : m_roles)
            names.insert(Qt::UserRole + int(names.size()), role.name);
        return names;
    }

private:
    void moveRow(QList<int>& shown, int from, int before);

    Roles m_roles;
    QList<Row> m_rows;
};

template <typename Row>
void RowModel<Row>::update(QList<Row> rows)
{
    // For each new row, the old row that it continues, or -1.
    QHash<QString, QList<int>> oldRows;
    for (int old = 0; old < m_rows.size(); ++old)
        oldRows[m_rows[old].key()].append(old);
    QList<int> continued(rows.size(), -1);
    QList<bool> stays(m_rows.size(), false);
    for (int row = 0; row < rows.size(); ++row) {
        if (QList<int>& same = oldRows[rows[row].key()]; !same.isEmpty()) {
            continued[row] = same.takeFirst();
            stays[continued[row]] = true;
        }
    }

    emit aboutToUpdate();
    // Which old row each shown row is, as the rows move.
    QList<int> shown(m_rows.size());
    std::iota(shown.begin(), shown.end(), 0);
    for (int last = int(m_rows.size()) - 1; last >= 0;) {
        int first = last;
        while (first >= 0 && !stays[first])
            --first;
        if (first < last) {
            beginRemoveRows({}, first + 1, last);
            m_rows.remove(first + 1, last - first);
            shown.remove(first + 1, last - first);
            endRemoveRows();
        }
        last = first - 1;
    }

    // The old rows in their new order. The longest run that is in order already stays; each other row moves to
    // just after the one that is to precede it.
    QList<int> order;
    for (const int old : std::as_const(continued)) {
        if (old >= 0)
            order.append(old);
    }
    QList<int> rank(stays.size(), -1);
    for (int place = 0; place < order.size(); ++place)
        rank[order[place]] = place;
    QList<int> tails; // the shown position that ends the best run of each length
    QList<int> previous(shown.size(), -1);
    for (int position = 0; position < shown.size(); ++position) {
        const auto longer =
            std::ranges::lower_bound(tails, rank[shown[position]], {}, [&](int tail) { return rank[shown[tail]]; });
        previous[position] = longer == tails.begin() ? -1 : *(longer - 1);
        if (longer == tails.end())
            tails.append(position);
        else
            *longer = position;
    }
    QList<bool> inOrder(stays.size(), false);
    for (int position = tails.isEmpty() ? -1 : tails.last(); position >= 0; position = previous[position])
        inOrder[shown[position]] = true;
    for (int place = 0; place < order.size(); ++place) {
        if (!inOrder[order[place]])
            moveRow(shown, int(shown.indexOf(order[place])), place == 0 ? 0 : int(shown.indexOf(order[place - 1])) + 1);
    }

    for (int first = 0; first < rows.size();) {
        int last = first;
        while (last < rows.size() && continued[last] < 0)
            ++last;
        if (last > first) {
            beginInsertRows({}, first, last - 1);
            for (int row = first; row < last; ++row)
                m_rows.insert(row, std::move(rows[row]));
            endInsertRows();
        }
        first = last + 1;
    }

    // What a row shows depends also on the clock and the rankings, so every row that stays is drawn again.
    for (int first = 0; first < rows.size();) {
        int last = first;
        for (; last < rows.size() && continued[last] >= 0; ++last)
            m_rows[last] = std::move(rows[last]);
        if (last > first)
            emit dataChanged(index(first), index(last - 1));
        first = last + 1;
    }
    emit updated();
}

template <typename Row>
void RowModel<Row>::moveRow(QList<int>& shown, int from, int before)
{
    if (before == from || before == from + 1)
        return;
    const int to = before > from ? before - 1 : before;
    beginMoveRows({}, from, from, {}, before);
    m_rows.move(from, to);
    shown.move(from, to);
    endMoveRows();
}

} // namespace pavilo
