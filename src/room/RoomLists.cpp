/*
 * Joins the live and favourites lists so that a broadcast accepted in either one leaves the room
 * through a single signal, switchAccepted().
 */
#include "room/RoomLists.h"

#include "room/RoomLayout.h"

namespace pavilo {

RoomLists::RoomLists(Services& services)
    : m_live(services, WatchSource::RoomLive)
    , m_favourites(services)
{
    // Linked in both directions, so whichever list is accepted first silences the other.
    follow(m_live, m_favourites);
    follow(m_favourites, m_live);
}

void RoomLists::tabShown(int tab)
{
    // The chat tab matches neither branch, so nothing is loaded for it.
    if (tab == RoomLayout::LiveListTab)
        m_live.init();
    else if (tab == RoomLayout::FavorListTab)
        m_favourites.init();
}

void RoomLists::setCarryOver(const WatchEntry::CarryOver& open)
{
    m_live.entry().setCarryOver(open);
    m_favourites.entry().setCarryOver(open);
}

void RoomLists::follow(ChannelList& list, ChannelList& other)
{
    connect(&list.entry(), &WatchEntry::accepted, this, [this, &other](const Admission& admission) {
        // The other list's prompts belong to the room that is being left.
        other.entry().abandon();
        // Emitted after the other list has been abandoned, so receivers start the switch with its
        // prompts already dropped.
        emit switchAccepted(admission);
    });
}

} // namespace pavilo
