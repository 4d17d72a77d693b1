/*
 * Moves a text leftwards by a fixed step for every frame the view reports, then starts it again or
 * stops and clears it.
 */
#include "room/ScrollingList.h"

#include <cmath>

namespace pavilo {

namespace {

constexpr int pixelsPerFrame = 5;
// The pause after a text, as a distance.
constexpr int runOut = 400;

} // namespace

void ScrollingList::startRolling(const QString& text, double startX, bool repeat)
{
    m_text = text;
    m_x = m_startX = startX;
    m_repeat = repeat;
    m_running = true;
    emit moved();
    emit runningChanged();
}

void ScrollingList::stopRolling()
{
    if (!std::exchange(m_running, false))
        return;
    m_text.clear();
    emit runningChanged();
}

void ScrollingList::enterFrameMoveHandler(double textWidth)
{
    if (!m_running)
        return;
    // With a width of 300.7 the text has passed once x is below -700, which includes the pause.
    const bool passed = m_x < -(std::trunc(textWidth) + runOut);
    if (passed && !m_repeat)
        return stopRolling();
    m_x = passed ? m_startX : m_x - pixelsPerFrame;
    emit moved();
}

} // namespace pavilo
