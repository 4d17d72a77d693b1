#include "desktop/PhoneWindow.h"

#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace pavilo {

namespace {

// Leaves room for the title bar and frame, whose size is unknown until the window is shown.
constexpr QMargins monitorMargins{16, 56, 16, 32};
constexpr QSize minimumSize{200, 200};

qreal scaleToFit(QSize content, QSize room)
{
    return std::min(qreal(room.width()) / content.width(), qreal(room.height()) / content.height());
}

} // namespace

PhoneWindow::PhoneWindow(QWindow* window)
    : m_window(window)
{
    window->setMinimumSize(minimumSize);
}

void PhoneWindow::shapeAs(QSize pixels)
{
    if (!m_window || pixels == m_pixels)
        return;

    const bool placed = m_pixels.isValid();
    const bool fillsMonitor = m_window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (placed && !fillsMonitor && m_window->size() != m_sizeGiven)
        m_wantedScale = scale();
    m_pixels = pixels;
    if (fillsMonitor)
        return;

    const QRect room = m_window->screen()->availableGeometry().marginsRemoved(monitorMargins);
    m_sizeGiven = pixels * std::min(m_wantedScale, scaleToFit(pixels, room.size()));
    if (!placed) {
        // The first position is the window manager's choice, so that two clients do not hide each other.
        m_window->resize(m_sizeGiven);
        return;
    }

    QRect geometry({}, m_sizeGiven);
    geometry.moveCenter(m_window->geometry().center());
    geometry.moveRight(std::min(geometry.right(), room.right()));
    geometry.moveBottom(std::min(geometry.bottom(), room.bottom()));
    geometry.moveTo(std::max(geometry.left(), room.left()), std::max(geometry.top(), room.top()));
    m_window->setGeometry(geometry);
}

qreal PhoneWindow::scale() const
{
    return m_window ? scaleToFit(m_pixels, m_window->size()) : m_wantedScale;
}

void PhoneWindow::raise()
{
    if (!m_window)
        return;
    m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    m_window->raise();
    m_window->requestActivate();
}

} // namespace pavilo
