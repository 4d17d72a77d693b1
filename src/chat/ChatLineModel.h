#pragma once

#include "chat/LineRow.h"
#include "chat/Pace.h"

#include <QAbstractListModel>
#include <QQmlEngine>

#include <deque>

namespace pavilo {

/// The latest lines of the chat, oldest first. However fast they come, the rows change in a few batches a second.
class ChatLineModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the chat panel")

public:
    static constexpr int MaxLines = 201;

    enum Role { Text = Qt::UserRole, Color, FromUser, UserNick, UserColor, LevelBadge, LevelTag, Marks, Sponsors };

    ChatLineModel();

    /// The row appears with the next batch, from the event loop.
    void append(LineRow row);
    void clear();

    const std::deque<LineRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    /// A batch is in; the time to scroll.
    void appended();

private:
    void flush();

    std::deque<LineRow> m_rows;
    std::deque<LineRow> m_pending;
    Pace m_pace;
};

} // namespace pavilo
