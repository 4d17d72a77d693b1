#pragma once

#include <QPointer>
#include <QSize>

class QWindow;

namespace pavilo {

/// Keeps a window in the shape of the phone's screen, and on its monitor.
class PhoneWindow {
public:
    explicit PhoneWindow(QWindow* window);

    /// Gives the window the shape of that many device pixels, at the scale that the user last chose if there is room.
    void shapeAs(QSize pixels);
    /// Window units for each device pixel.
    qreal scale() const;
    void raise();

private:
    QPointer<QWindow> m_window;
    QSize m_pixels;
    QSize m_sizeGiven;
    qreal m_wantedScale = 0.5;
};

} // namespace pavilo
