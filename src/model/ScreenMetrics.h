#pragma once

#include <QSize>

namespace pavilo {

/// The upright screen in the units that pages are laid out in.
struct ScreenMetrics {
    /// From the screen's resolution and density, and the status bar's height at the design size.
    static ScreenMetrics setModifyLength(QSize resolution, double dpi, int statusBarHeight);

    int APPLICATION_X = 0;
    int APPLICATION_Y = 0;
    int STATUS_BAR_HEIGHT = 0;
};

} // namespace pavilo
