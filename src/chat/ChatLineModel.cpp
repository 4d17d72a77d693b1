/*
 * Holds the latest chat lines for a QML view and changes its rows in batches. append only queues a
 * row and asks m_pace for a flush, which drops the oldest rows, moves the queue in and emits
 * appended. Rows and queue are each held to MaxLines.
 */
#include "chat/ChatLineModel.h"

using namespace std::chrono_literals;

namespace pavilo {

namespace {

constexpr auto BatchInterval = 100ms; // nobody reads faster

} // namespace

ChatLineModel::ChatLineModel()
    : m_pace(BatchInterval, [this] { flush(); })
{
}

void ChatLineModel::append(LineRow row)
{
    if (m_pending.size() == MaxLines)
        m_pending.pop_front();
    m_pending.push_back(std::move(row));
    m_pace.request();
}

void ChatLineModel::clear()
{
    // The cancel comes first: a flush with nothing queued would give beginInsertRows a last row
    // before the first, which Qt does not allow.
    m_pace.cancel();
    beginResetModel();
    m_rows.clear();
    m_pending.clear();
    endResetModel();
}

void ChatLineModel::flush()
{
    const int added = int(m_pending.size());
    // With 201 rows and 3 queued, rows 0 to 2 go and the new ones become 198 to 200. As the queue
    // is capped too, the excess is never more than the rows there are.
    if (const int excess = rowCount() + added - MaxLines; excess > 0) {
        beginRemoveRows({}, 0, excess - 1);
        m_rows.erase(m_rows.begin(), m_rows.begin() + excess);
        endRemoveRows();
    }
    beginInsertRows({}, rowCount(), rowCount() + added - 1);
    std::move(m_pending.begin(), m_pending.end(), std::back_inserter(m_rows));
    m_pending.clear();
    endInsertRows();
    emit appended();
}

int ChatLineModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ChatLineModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const LineRow& row = m_rows[size_t(index.row())];
    switch (role) {
    case Text:
        return row.text;
    case Color:
        return row.color;
    case FromUser:
        return row.sender.has_value();
    case UserNick:
        return row.look.userNick;
    case UserColor:
        return row.look.userColor;
    case LevelBadge:
        return row.look.levelBadge;
    case LevelTag:
        return row.look.levelTag;
    case Marks:
        return QUrl::toStringList(row.look.marks);
    case Sponsors:
        // QML sees null for a row without sponsors.
        return row.sponsors ? QVariant(*row.sponsors) : QVariant::fromValue(nullptr);
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatLineModel::roleNames() const
{
    return {{Text, "text"},         {Color, "color"},         {FromUser, "fromUser"},
            {UserNick, "userNick"}, {UserColor, "userColor"}, {LevelBadge, "levelBadge"},
            {LevelTag, "levelTag"}, {Marks, "marks"},         {Sponsors, "sponsors"}};
}

} // namespace pavilo
