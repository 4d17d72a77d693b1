#pragma once

#include "lists/ListPage.h"
#include "lists/RankingRow.h"
#include "lists/WatchEntry.h"

namespace pavilo {

/// The ranking tab's page. The four rankings, in the order of the type bar, and what a row shows of each are
/// `rankingTypes` and `RankingRow` (lists/RankingRow.h).
class BjRankingListPage : public pavilo::ListPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(QStringList typeLabels READ typeLabels CONSTANT)
    Q_PROPERTY(int typeIndex READ typeIndex NOTIFY typeIndexChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    BjRankingListPage(Services& services, PageStack& stack);

    void activate() override;

    RowModel<RankingRow>* rows() { return &m_liveCollection; }
    static QStringList typeLabels();
    int typeIndex() const { return m_typeIndex; }
    bool busy() const { return m_entry.busy(); }

    Q_INVOKABLE void reqGetBjRankingAPI();
    Q_INVOKABLE void orderByChangeHandler(int index);
    Q_INVOKABLE void clickPlayLive(int row);

signals:
    void typeIndexChanged();
    void busyChanged();

private:
    void rankingResultHandler(const Answer& answer);

    WatchEntry m_entry;
    RowModel<RankingRow> m_liveCollection;
    int m_typeIndex = 0;
    /// The context of the latest load; replacing it silences the one before.
    std::unique_ptr<QObject> m_load;
};

} // namespace pavilo
