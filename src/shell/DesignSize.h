#pragma once

#include "model/ScreenMetrics.h"
#include "platform/Device.h"

namespace pavilo {

inline ScreenMetrics screenMetrics(const Device& device)
{
    const Screen screen = device.screen();
    return ScreenMetrics::setModifyLength({screen.width, screen.height}, screen.dpi, device.isIOS() ? 0 : 72);
}

/// The screen less its status bar, as it is turned now.
inline QSize designSize(const Device& device)
{
    const ScreenMetrics metrics = screenMetrics(device);
    const QSize upright(metrics.APPLICATION_X, metrics.APPLICATION_Y);
    return (device.isLandscape() ? upright.transposed() : upright).shrunkBy({0, metrics.STATUS_BAR_HEIGHT, 0, 0});
}

} // namespace pavilo
