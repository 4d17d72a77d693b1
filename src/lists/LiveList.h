#pragma once

#include "lists/ChannelList.h"
#include "lists/LiveOrder.h"
#include "lists/LiveRow.h"
#include "platform/Timer.h"

namespace pavilo {

/// The broadcasts that are live now, filtered for this user and sorted.
class LiveList : public pavilo::ChannelList {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The list code "vorlinga" asks for the league's channels.
    LiveList(Services& services, WatchSource source, const QString& listCode = {});

    RowModel<LiveRow>* rows() override { return &m_liveCollection; }
    void channelClick(int row) override;

protected:
    virtual SortKey sortKey() const { return SortKey::Users; }
    /// Whether the result begins with a banner row.
    virtual bool prepareBanner() { return false; }
    /// The next result is shown from its top, as another order or a search is; a reload keeps the place.
    void showNextFromTop() { m_fromTop = true; }

private:
    Label mediaListLabel() const override;
    void mediaListHandler(const QVariant& mediaList) override;
    bool isShown(const ChannelInfo& channel) const;
    /// Ends the fetch with its channels.
    void show(QList<ChannelInfo> channels);
    /// Orders and heads the rows shown anew, by a ranking or a banner that has come since.
    void rejoin();
    void present(QList<ChannelInfo> channels, bool fromTop);
    void addNextRow();

    QString m_appPartnerCode; ///< The league's code; empty for this partner's own list.
    RowModel<LiveRow> m_liveCollection;
    QList<LiveRow> m_comingRows;
    Timer m_listTimer;
    bool m_fromTop = false;
    bool m_shown = false; ///< A fetch has ended with a result.
};

} // namespace pavilo
