#include "lists/LiveList.h"

#include "lists/ChannelMerge.h"
#include "model/Config.h"
#include "model/Value.h"
#include "services/APIManager.h"
#include "services/AppService.h"
#include "services/GlobalFunctions.h"
#include "services/Services.h"

using namespace std::chrono_literals;

namespace pavilo {

LiveList::LiveList(Services& services, WatchSource source, const QString& listCode)
    : ChannelList(services, source)
    , m_appPartnerCode(listCode == u"vorlinga" ? listCode : QString())
    , m_liveCollection(LiveRow::roles(services, source))
    , m_listTimer(services.clock, [this] { addNextRow(); })
{
    connect(&services.functions, &GlobalFunctions::eventRankingChanged, this, &LiveList::rejoin);
    connect(&services.functions, &GlobalFunctions::bannerChanged, this, &LiveList::rejoin);
}

void LiveList::channelClick(int row)
{
    if (const LiveRow* tapped = m_liveCollection.at(row); tapped && !tapped->banner)
        entry().enter(tapped->channelObj);
}

Label LiveList::mediaListLabel() const
{
    return m_appPartnerCode.isEmpty() ? Label::MediaLive : Label::MediaLiveVorlinga;
}

void LiveList::mediaListHandler(const QVariant& mediaList)
{
    if (!services().appService.connected())
        return show(ChannelMerge::fromMediaListAlone(mediaList, services().config.PARTNER_CODE));

    const auto resultHandler = [this, mediaList](const QVariant& channels) {
        show(value::isPresent(mediaList) ? ChannelMerge::live(mediaList, channels, services().config.PARTNER_CODE)
                                         : QList<ChannelInfo>());
    };
    services().appService.getChannelList(m_appPartnerCode, this, resultHandler, [this] { endFetch(); });
}

bool LiveList::isShown(const ChannelInfo& channel) const
{
    const APIManager& holders = services().holders;
    if (holders.channel_now_data && holders.channel_now_data->idx == channel.idx)
        return false;

    const Environment& rules = holders.version_data;
    if (rules.displayAdultYN == u"Y" || channel.isAdult != u"Y")
        return true;
    if (!holders.loggedIn())
        return rules.displayGuestAdultYN == u"Y";
    const bool adult = holders.login_data->authBirthdayAdultYN == u"Y";
    return (adult ? rules.displayAuthAdultYN : rules.displayChildAdultYN) == u"Y";
}

void LiveList::show(QList<ChannelInfo> channels)
{
    m_shown = true;
    present(std::move(channels), std::exchange(m_fromTop, false));
    endFetch();
}

void LiveList::rejoin()
{
    // Before the first result there is nothing to order. The rows shown join them even while a fetch is under way,
    // since that fetch may fail and keep them.
    if (!m_shown)
        return;
    QList<ChannelInfo> channels;
    const QList<LiveRow>* const shown[] = {&m_liveCollection.rows(), &m_comingRows};
    for (const QList<LiveRow>* rows : shown) {
        for (const LiveRow& row : *rows) {
            if (!row.banner)
                channels.append(row.channelObj);
        }
    }
    present(std::move(channels), false);
}

void LiveList::present(QList<ChannelInfo> channels, bool fromTop)
{
    channels.removeIf([this](const ChannelInfo& channel) { return !isShown(channel); });
    // The banner is no broadcast: under it the list says that there is none.
    setNotResult(channels.isEmpty());
    QList<LiveRow> result;
    if (prepareBanner())
        result.append(LiveRow{.banner = true});
    for (ChannelInfo& channel : sortChannelList(std::move(channels), services().holders.event_ranking_data, sortKey()))
        result.append(LiveRow{std::move(channel)});

    m_listTimer.stop();
    m_comingRows.clear();
    if (m_liveCollection.rowCount() == 0 && !result.isEmpty()) {
        m_comingRows = std::move(result);
        m_listTimer.startRepeating(10ms);
    } else if (fromTop) {
        m_liveCollection.replace(std::move(result));
    } else {
        m_liveCollection.update(std::move(result));
    }
}

void LiveList::addNextRow()
{
    m_liveCollection.append(m_comingRows.takeFirst());
    if (m_comingRows.isEmpty())
        m_listTimer.stop();
}

} // namespace pavilo
