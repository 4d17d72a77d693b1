#pragma once

#include <QAbstractListModel>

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
