/*
 * Keeps the room's users in a vector sorted from the greatest Place to the least, with a hash from
 * slot to the same Place. A row is never stored by number: rowFor finds it by binary search on the
 * Place, so vector and hash must always agree. The caster id has to be set before users are
 * applied, since their standing is fixed on entry. Looks are computed when a view asks for them.
 */
#include "chat/ViewerListModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pavilo {

namespace {

int levelOf(const ChatUser& user)
{
    // A user without a level sorts below level 0.
    return user.permission.value_or(-1);
}

QUrl icon(QStringView name)
{
    return u"qrc:/assets/pictures/chatting_icon_%1_LL.svg"_s.arg(name);
}

} // namespace

ViewerListModel::ViewerListModel(const EventRanking& ranking, QString partnerCode)
    : m_ranking(ranking)
    , m_partnerCode(std::move(partnerCode))
{
}

bool ViewerListModel::apply(const QString& slot, const ChatUser& record)
{
    if (record.id.isEmpty())
        return false;
    if (const auto known = m_places.find(slot); known != m_places.end()) {
        update(*known, record);
        return false;
    }

    // Among equals a new manager goes to the front, and anybody else to the back.
    const Standing standing = standingOf(record, m_casterId);
    ++m_arrivals;
    // Standing is compared first, then level, then seniority. Managers arriving 4th and 7th get 4
    // and 7, so the later one leads; others get -4 and -7, so the earlier one leads. The counter
    // never repeats, which keeps each Place unique.
    const Place place{standing, levelOf(record), standing == Standing::Manager ? m_arrivals : -m_arrivals};
    const int row = rowFor(place);
    beginInsertRows({}, row, row);
    m_rows.insert(m_rows.begin() + row, {place, record});
    m_places.insert(slot, place);
    endInsertRows();
    return true;
}

void ViewerListModel::update(Place& place, const ChatUser& record)
{
    const int from = rowFor(place);
    const auto row = m_rows.begin() + from;
    // The server stamps every record that it stores, so the row shows what the slot holds now.
    row->user = record;
    emit dataChanged(index(from), index(from));

    // Only the level is renewed; standing and seniority stay, so a viewer appointed manager later
    // does not change group.
    place.level = levelOf(row->user);
    const int before = rowFor(place);
    // `before` is counted with the row still in its old position, so both `from` and `from + 1`
    // mean that it stays. beginMoveRows rejects those two.
    const bool moves = before != from && before != from + 1;
    if (moves)
        beginMoveRows({}, from, from, {}, before);
    // Stored only after the search, which needs the vector sorted by the old Place. With levels 5,
    // 3, 1 and the first falling to 2, `before` is 2 and the rotation gives 3, 2, 1.
    row->place = place;
    if (before < from)
        std::rotate(m_rows.begin() + before, row, row + 1);
    else if (before > from)
        std::rotate(row, row + 1, m_rows.begin() + before);
    if (moves)
        endMoveRows();
}

void ViewerListModel::remove(const QString& slot)
{
    if (!m_places.contains(slot))
        return;
    // The Place is needed to find the row, so the hash entry goes last.
    const int row = rowFor(m_places.value(slot));
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    m_places.remove(slot);
    endRemoveRows();
}

void ViewerListModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_places.clear();
    endResetModel();
}

const ChatUser* ViewerListModel::find(const QString& id) const
{
    // The id is looked up as a slot key, and the pointer leads into the vector.
    return m_places.contains(id) ? &at(rowFor(m_places.value(id))) : nullptr;
}

int ViewerListModel::rowFor(const Place& place) const
{
    // Gives the first row whose Place is not greater: the user's own row if the Place is stored,
    // otherwise where to insert it.
    return int(std::ranges::lower_bound(m_rows, place, std::greater(), &Row::place) - m_rows.begin());
}

int ViewerListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ViewerListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ChatUser& user = at(index.row());
    // The two icons need only the record, so they are answered before the costlier look is built.
    if (role == SexIcon)
        return icon(user.female ? QStringView(u"female") : u"male");
    if (role == DeviceIcon)
        return icon(user.onPc ? QStringView(u"pc") : u"mobile");

    // Only the few rows on the screen are ever asked for, so nothing is kept for the thousands that are not.
    const UserLook look = UserLook::of(user, m_casterId, m_ranking, m_partnerCode);
    switch (role) {
    case UserId:
        return look.userId;
    case UserNick:
        return look.userNick;
    case UserColor:
        return look.userColor;
    case LevelBadge:
        return look.levelBadge;
    case LevelTag:
        return look.levelTag;
    case Marks:
        return QUrl::toStringList(look.marks);
    default:
        return {};
    }
}

QHash<int, QByteArray> ViewerListModel::roleNames() const
{
    return {{UserId, "userId"},     {UserNick, "userNick"}, {UserColor, "userColor"}, {LevelBadge, "levelBadge"},
            {LevelTag, "levelTag"}, {Marks, "marks"},       {SexIcon, "sexIcon"},     {DeviceIcon, "deviceIcon"}};
}

} // namespace pavilo
