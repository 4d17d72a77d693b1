/*
 * Holds the texts and flags of the current broadcast for the view and formats its viewer count.
 */
#include "room/RoomHeader.h"

#include "lists/RowText.h"
#include "lists/ViewerCount.h"
#include "model/ChannelInfo.h"

using namespace Qt::StringLiterals;

namespace pavilo {

void RoomHeader::setChannel(const ChannelInfo& channel)
{
    broad_title = channel.title;
    caster_name = casterText(withoutSuffix(channel.casterNickName), withoutSuffix(channel.casterId));
    casterPicture = channel.casterProfileURL;
    adult_on = channel.isAdult == u"Y";
    m_userMax = channel.userMax;
    // The old count belongs to the previous channel. setChannel() must come before
    // setViewPeople(), which uses the limit stored here and would otherwise work with 0.
    viewCnt.clear();
    emit changed();
    emit viewCntChanged();
}

void RoomHeader::setViewPeople(int present)
{
    viewCnt = u"%1/%2"_s.arg(shownViewers(present, m_userMax)).arg(m_userMax);
    emit viewCntChanged();
}

} // namespace pavilo
