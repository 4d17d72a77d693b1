/*
 * Serves a fixed list of configured entries to a view, deriving amount and picture address from
 * the same entry text.
 */
#include "hearts/StickerModel.h"

#include "model/Config.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace pavilo {

StickerModel::StickerModel(const QString& stickerImageUrl)
    : m_stickerImageUrl(stickerImageUrl)
    , m_entries(Config::thumb_arr())
{
}

int StickerModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant StickerModel::data(const QModelIndex& index, int role) const
{
    // An entry "100_a" would give the number "100" and the file "400x272_100_a.png"; a row past
    // the end yields an empty entry.
    const QString entry = m_entries.value(index.row());
    switch (role) {
    case Num:
        return entry.section(u'_', 0, 0);
    case Img:
        return QUrl(m_stickerImageUrl + u"400x272_%1.png"_s.arg(entry));
    default:
        return {};
    }
}

QHash<int, QByteArray> StickerModel::roleNames() const
{
    return {{Num, "num"}, {Img, "img"}};
}

} // namespace pavilo
