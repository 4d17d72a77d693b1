#pragma once

#include "chat/Standing.h"

#include <QAbstractListModel>
#include <QQmlEngine>

#include <vector>

namespace pavilo {

/// Who is in the room: the broadcaster, then those who came as managers, then the others, each by fan level.
/// A change inserts, removes or moves one row, so a view keeps its place.
class ViewerListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the chat panel")

public:
    enum Role { UserId = Qt::UserRole, UserNick, UserColor, LevelBadge, LevelTag, Marks, SexIcon, DeviceIcon };

    /// The ranking must outlive the model.
    ViewerListModel(const EventRanking& ranking, QString partnerCode);

    /// The broadcaster of the room whose users are listed from here on.
    void setCasterId(const QString& casterId) { m_casterId = casterId; }

    /// Adds the user of a slot, or shows its new record in the row. True if a row was added.
    bool apply(const QString& slot, const ChatUser& record);
    void remove(const QString& slot);
    void clear();

    const ChatUser& at(int row) const { return m_rows.at(size_t(row)).user; }
    /// Null when that user is not present. Good until the next change.
    const ChatUser* find(const QString& id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    /// The greater comes first.
    struct Place {
        Standing standing; ///< As it was on entering.
        int level;
        qint64 seniority;

        auto operator<=>(const Place&) const = default;
    };
    struct Row {
        Place place;
        ChatUser user;
    };

    int rowFor(const Place& place) const;
    void update(Place& place, const ChatUser& record);

    const EventRanking& m_ranking;
    QString m_partnerCode;
    QString m_casterId;
    std::vector<Row> m_rows;
    QHash<QString, Place> m_places; ///< By slot.
    qint64 m_arrivals = 0;
};

} // namespace pavilo
