#pragma once

#include "lists/ChannelList.h"
#include "lists/RowModel.h"
#include "model/UserRecord.h"

#include <optional>

namespace pavilo {

/// A favourite broadcaster, with their channel while they are on air.
struct FavorRow {
    QString key() const { return bookmark.toUserId; }

    Bookmark bookmark;
    std::optional<ChannelInfo> channelInfo;
};

/// The user's favourite broadcasters, in the order in which the server keeps them.
class FavorList : public pavilo::ChannelList {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// In the order of the filter bar.
    enum class Filter { OnAir, OffAir, All };

    FavorList(Services& services, WatchSource source);

    RowModel<FavorRow>* rows() override { return &m_liveCollection; }
    void channelClick(int row) override;

protected:
    Filter filter() const { return m_filterType; }
    void setFilter(Filter filter);
    /// Shows no rows until the next fetch has ended.
    void clearRows();
    /// Every favourite of the last fetch that ended, whatever the filter.
    const std::optional<QList<FavorRow>>& favourites() const { return m_favourites; }
    /// Shows rows of an earlier fetch as that fetch left them.
    void showFavourites(const QList<FavorRow>& favourites);

private:
    void mediaListHandler(const QVariant& mediaList) override;
    void merge(const QList<ChannelInfo>& channels);
    /// A reload keeps the view's place among the rows that stay; another filter starts at the top.
    enum class Shown { InPlace, Anew };
    void applyFilter(Shown shown);

    Filter m_filterType = Filter::OnAir;
    std::optional<QList<FavorRow>> m_favourites;
    RowModel<FavorRow> m_liveCollection;
};

} // namespace pavilo
