#pragma once

#include "lists/RowModel.h"
#include "model/CollectionManager.h"

namespace pavilo {

/// The four rankings, in the order of the type bar.
const QList<Option>& rankingTypes();

/// One broadcaster of a ranking.
struct RankingRow {
    /// `typeIndex` names the ranking that the entry is from.
    static RankingRow from(const QVariant& entry, int typeIndex);
    /// What BjRankingListRenderer.qml draws.
    static RowModel<RankingRow>::Roles roles();

    int rankingNumber = 0;
    QString userIdx;
    QString userId;
    QString userNick;
    QString imgThumbnail;
    QString score;
    bool onAir = false;      ///< Only for the mark.
    bool hasChannel = false; ///< Whether a tap leads anywhere.
    /// The three other rankings, each with its `label` and the broadcaster's `place`.
    QVariantList otherPlaces;
};

} // namespace pavilo
