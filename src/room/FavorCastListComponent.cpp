/*
 * Catches a tap on the broadcast already being watched and shows a message instead of passing the
 * tap to the base list.
 */
#include "room/FavorCastListComponent.h"

#include "services/APIManager.h"
#include "services/Services.h"
#include "shell/PopupManager.h"

using namespace Qt::StringLiterals;

namespace pavilo {

FavorCastListComponent::FavorCastListComponent(Services& services)
    : FavorList(services, WatchSource::RoomFavor)
{
}

void FavorCastListComponent::channelClick(int row)
{
    const FavorRow* tapped = rows()->at(row);
    const auto& watched = services().holders.channel_now_data;
    // A missing row, a row without channel info or the lack of a current room all fall through to
    // the base class.
    if (tapped && tapped->channelInfo && watched && tapped->channelInfo->idx == watched->idx)
        services().popups.alert(u"시청 중인 채널입니다."_s);
    else
        FavorList::channelClick(row);
}

} // namespace pavilo
