#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace pavilo {

/// The heart popup's choice of amounts that have a sticker of their own, each with its picture. Which sticker a gift
/// shows in the room is decided by SourceManager::getHeartImg.
class StickerModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { Num = Qt::UserRole, Img };

    explicit StickerModel(const QString& stickerImageUrl);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QString m_stickerImageUrl;
    QStringList m_entries;
};

} // namespace pavilo
