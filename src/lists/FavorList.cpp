#include "lists/FavorList.h"

#include "lists/ChannelMerge.h"
#include "lists/RowText.h"
#include "model/Config.h"
#include "services/APIManager.h"
#include "services/AppService.h"
#include "services/Services.h"

namespace pavilo {
namespace {

RowModel<FavorRow>::Roles favorRoles()
{
    const auto nick = [](const FavorRow& row) { return withoutSuffix(row.bookmark.toUserNick); };
    return {
        {"profile", [](const FavorRow& row) { return QUrl(row.bookmark.imgProfile); }},
        {"title", [nick](const FavorRow& row) { return nick(row) + row.bookmark.stationTitle; }},
        {"caster", [nick](const FavorRow& row) { return casterText(nick(row), withoutSuffix(row.bookmark.toUserId)); }},
        {"onAir", [](const FavorRow& row) { return row.channelInfo.has_value(); }},
        {"adult", [](const FavorRow& row) { return row.channelInfo && row.channelInfo->isAdult == u"Y"; }},
    };
}

} // namespace

FavorList::FavorList(Services& services, WatchSource source)
    : ChannelList(services, source)
    , m_liveCollection(favorRoles())
{
}

void FavorList::channelClick(int row)
{
    if (const FavorRow* tapped = m_liveCollection.at(row); tapped && tapped->channelInfo)
        entry().enter(*tapped->channelInfo);
}

void FavorList::setFilter(Filter filter)
{
    m_filterType = filter;
    applyFilter(Shown::Anew);
}

void FavorList::clearRows()
{
    m_favourites.reset();
    applyFilter(Shown::InPlace);
}

void FavorList::showFavourites(const QList<FavorRow>& favourites)
{
    m_favourites = favourites;
    applyFilter(Shown::Anew);
}

void FavorList::mediaListHandler(const QVariant& mediaList)
{
    const auto failed = [this] { endFetch(); };
    const auto resultHandler = [this, mediaList](const QVariant& channels) {
        merge(ChannelMerge::favourites(mediaList, channels, services().config.PARTNER_CODE));
        endFetch();
    };
    const auto askChannels = [this, resultHandler, failed] {
        services().appService.getChannelList({}, this, resultHandler, failed);
    };
    AppService& appService = services().appService;
    if (appService.connected())
        askChannels();
    // Turning it back to our own server would take an entry's move from under it.
    else if (appService.connecting())
        appService.awaitConnection(this, askChannels, failed);
    else
        appService.moveTo(services().holders.version_data.serverApp, this, askChannels, failed);
}

void FavorList::merge(const QList<ChannelInfo>& channels)
{
    QHash<QString, std::optional<ChannelInfo>> byCaster;
    for (const ChannelInfo& channel : channels)
        byCaster.insert(channel.casterId, channel);

    m_favourites.emplace();
    if (const APIManager& holders = services().holders; holders.loggedIn()) {
        for (const Bookmark& bookmark : holders.bookmark_data)
            m_favourites->append(FavorRow{bookmark, byCaster.value(bookmark.toUserId)});
    }
    applyFilter(Shown::InPlace);
}

void FavorList::applyFilter(Shown shown)
{
    QList<FavorRow> rows = m_favourites.value_or(QList<FavorRow>());
    if (m_filterType != Filter::All)
        rows.removeIf(
            [this](const FavorRow& row) { return row.channelInfo.has_value() != (m_filterType == Filter::OnAir); });
    if (shown == Shown::Anew)
        m_liveCollection.replace(std::move(rows));
    else
        m_liveCollection.update(std::move(rows));
    setNotResult(m_favourites && m_liveCollection.rowCount() == 0);
}

} // namespace pavilo
