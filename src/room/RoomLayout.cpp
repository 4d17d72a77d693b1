/*
 * Keeps the flags for the top bar, user list, keyboard and tab, and announces changes to the view.
 * Taps are ignored while softkey_on() holds, and rotation can force the chat tab back.
 */
#include "room/RoomLayout.h"

#include "room/RoomOrientation.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace pavilo {

RoomLayout::RoomLayout(const RoomOrientation& orientation, Clock& clock, bool onIOS)
    : m_orientation(orientation)
    , m_onIOS(onIOS)
    , m_keyboardGrace(clock, [] {})
{
    connect(&orientation, &RoomOrientation::changed, this, &RoomLayout::orientationChanged);
}

bool RoomLayout::split() const
{
    return m_orientation.followsPhone() && !m_orientation.turned();
}

void RoomLayout::orientationChanged()
{
    emit userPopupHidden();
    // Outside the split layout only the chat tab is kept; the check on m_tab avoids announcing it
    // again when it is already chosen.
    if (!split() && m_tab != ChatTab)
        initTabContent(ChatTab);
    emit changed();
}

void RoomLayout::clickBackgroundHandler()
{
    if (!m_playing || softkey_on())
        return;
    emit userPopupHidden();
    // With bar and list both on, the first tap closes the list and the next one hides the bar.
    if (m_topbar && m_userList)
        m_userList = false;
    else
        m_topbar = !m_topbar;
    emit changed();
}

void RoomLayout::visibleUserList()
{
    if (softkey_on())
        return;
    m_userList = !m_userList;
    if (!m_userList)
        emit userPopupHidden();
    emit changed();
}

void RoomLayout::selectTab(int tab)
{
    if (softkey_on())
        return;
    emit userPopupHidden();
    initTabContent(tab);
}

void RoomLayout::initTabContent(int tab)
{
    m_tab = tab;
    emit tabShown(tab);
}

void RoomLayout::softKeyActivateHandler(int height)
{
    m_keyboardUp = true;
    // On iOS a height of 300 becomes 220, and one of 50 becomes 0 rather than negative.
    m_keyboardHeight = std::max(0, height - (m_onIOS ? 80 : 0));
    m_topbar = m_userList = false;
    emit userPopupHidden();
    emit changed();
}

void RoomLayout::softKeyDeactivateHandler()
{
    m_keyboardGrace.start(1s);
    m_keyboardUp = false;
    m_keyboardHeight = 0;
    m_topbar = true;
    emit changed();
}

} // namespace pavilo
