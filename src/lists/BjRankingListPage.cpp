/*
 * Loads one ranking at a time and shows it as rows. Picking a type stores its index, empties the
 * rows and sends a new request; the answer is then read according to that index. Tapping a row
 * that has a channel hands its broadcaster to the watch entry. Progress is asked for at each
 * request and closed on an answer or a fault.
 */
#include "lists/BjRankingListPage.h"

#include "model/Value.h"
#include "services/APIService.h"
#include "services/Services.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {

BjRankingListPage::BjRankingListPage(Services& services, PageStack& stack)
    : ListPage(services, stack, u"Lists/BjRankingListView.qml"_s)
    , m_entry(services, WatchSource::Ranking)
    , m_liveCollection(RankingRow::roles())
{
    follow(m_entry);
    takeHeartOrders();
    connect(&m_entry, &WatchEntry::busyChanged, this, &BjRankingListPage::busyChanged);
}

void BjRankingListPage::activate()
{
    ListPage::activate();
    reqGetBjRankingAPI();
}

QStringList BjRankingListPage::typeLabels()
{
    QStringList labels;
    for (const Option& type : rankingTypes())
        labels.append(type.label);
    return labels;
}

void BjRankingListPage::reqGetBjRankingAPI()
{
    const Option& type = rankingTypes()[m_typeIndex];
    // Has to come before the request is sent, since the new object is its context. A slow answer
    // for type 0 then cannot fill the list after type 1 was picked.
    m_load = std::make_unique<QObject>();
    services().popups.progressUnlessMessage(type.label + u" 랭킹을 가져오는 중입니다."_s, this);

    APIService& api = services().api;
    api.sendUnstored(
        Label::MediaGetBjRanking, api.returnCommonParams().add("type", type.value), m_load.get(),
        [this](const Answer& answer) { rankingResultHandler(answer); }, [this] { services().popups.closeProgress(); });
}

void BjRankingListPage::orderByChangeHandler(int index)
{
    // Keeps `m_typeIndex` valid for the unchecked lookup in reqGetBjRankingAPI().
    if (index < 0 || index >= rankingTypes().size())
        return;
    m_typeIndex = index;
    emit typeIndexChanged();
    m_liveCollection.replace({});
    reqGetBjRankingAPI();
}

void BjRankingListPage::clickPlayLive(int row)
{
    if (const RankingRow* tapped = m_liveCollection.at(row); tapped && tapped->hasChannel)
        m_entry.bookmarkChannelCheck(tapped->userIdx);
}

void BjRankingListPage::rankingResultHandler(const Answer& answer)
{
    services().popups.closeProgress();
    if (!answer)
        return;
    if (!answer.accepted())
        return services().popups.alert(answer.message);

    QList<RankingRow> rows;
    for (const QVariant& entry : value::list(answer.object))
        rows.append(RankingRow::from(entry, m_typeIndex));
    m_liveCollection.replace(std::move(rows));
}

} // namespace pavilo
