#pragma once

#include <QAbstractListModel>

#include <algorithm>
#include <functional>

namespace pavilo {

/// A list of records whose roles are worked out when a row is drawn.
template <typename Row>
class RowModel : public QAbstractListModel {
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

    /// The same, row by row, so that a view keeps its place among rows that have stayed.
    void update(QList<Row> rows)
    {
        const int kept = int(std::min(m_rows.size(), rows.size()));
        if (rows.size() < m_rows.size()) {
            beginRemoveRows({}, kept, rowCount() - 1);
            m_rows.resize(kept);
            endRemoveRows();
        }
        for (int row = 0; row < kept; ++row)
            m_rows[row] = std::move(rows[row]);
        if (kept > 0)
            emit dataChanged(index(0), index(kept - 1));
        if (rows.size() > kept) {
            beginInsertRows({}, kept, int(rows.size()) - 1);
            m_rows.append(rows.mid(kept));
            endInsertRows();
        }
    }

    void append(Row row)
    {
        beginInsertRows({}, rowCount(), rowCount());
        m_rows.append(std::move(row));
        endInsertRows();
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
    Roles m_roles;
    QList<Row> m_rows;
};

} // namespace pavilo
