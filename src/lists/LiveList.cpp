#include "lists/LiveList.h"

#include "lists/ChannelMerge.h"
#include "model/Config.h"
#include "model/Value.h"
#include "services/APIManager.h"
#include "services/AppService.h"
#include "services/Services.h"

using namespace std::chrono_literals;

namespace pavilo {

LiveList::LiveList(Services& services, WatchSource source, const QString& listCode)
    : ChannelList(services, source)
    , m_appPartnerCode(listCode == u"vorlinga" ? listCode : QString())
    , m_liveCollection(LiveRow::roles(services, source))
    , m_listTimer(services.clock, [this] { addNextRow(); })
{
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
        if (value::isPresent(mediaList))
            return show(ChannelMerge::live(mediaList, channels, services().config.PARTNER_CODE));
        setNotResult(true);
        endFetch();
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
    if (!holders.login_data)
        return rules.displayGuestAdultYN == u"Y";
    const bool adult = holders.login_data->authBirthdayAdultYN == u"Y";
    return (adult ? rules.displayAuthAdultYN : rules.displayChildAdultYN) == u"Y";
}

void LiveList::show(QList<ChannelInfo> channels)
{
    channels.removeIf([this](const ChannelInfo& channel) { return !isShown(channel); });
    QList<LiveRow> result;
    if (prepareBanner())
        result.append(LiveRow{.banner = true});
    for (ChannelInfo& channel : sortChannelList(std::move(channels), services().holders.event_ranking_data, sortKey()))
        result.append(LiveRow{std::move(channel)});

    m_listTimer.stop();
    m_comingRows.clear();
    setNotResult(result.isEmpty());
    const bool fromTop = std::exchange(m_fromTop, false);
    if (m_liveCollection.rowCount() == 0 && !result.isEmpty()) {
        m_comingRows = std::move(result);
        m_listTimer.startRepeating(10ms);
    } else if (fromTop) {
        m_liveCollection.replace(std::move(result));
    } else {
        m_liveCollection.update(std::move(result));
    }
    endFetch();
}

void LiveList::addNextRow()
{
    m_liveCollection.append(m_comingRows.takeFirst());
    if (m_comingRows.isEmpty())
        m_listTimer.stop();
}

} // namespace pavilo
