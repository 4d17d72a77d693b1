#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace pavilo {

/// The amounts that have a sticker of their own, each with its picture.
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
