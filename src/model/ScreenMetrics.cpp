/*
 * Converts a screen's size and status bar height to lengths relative to the reference screen in
 * Config, by way of a density class.
 */
#include "model/ScreenMetrics.h"

#include "model/Config.h"

namespace pavilo {
namespace {

// A limit belongs to the class above it: 199 gives 160, while 200 gives 240.
int densityClass(double dpi)
{
    if (dpi < 200)
        return 160;
    if (dpi < 280)
        return 240;
    if (dpi < 400)
        return 320;
    if (dpi < 560)
        return 480;
    return dpi < 640 ? 560 : 640;
}

} // namespace

ScreenMetrics ScreenMetrics::setModifyLength(QSize resolution, double dpi, int statusBarHeight)
{
    if (dpi == 560)
        return {resolution.width(), resolution.height(), statusBarHeight};

    // At 240 dpi the scale is 0.5, so a 540 by 960 screen gives 1080 by 1920. The status bar
    // follows the horizontal factor, and fractions are cut off, not rounded.
    const double scale = static_cast<double>(densityClass(dpi)) / Config::DEFAULT_DPI;
    const double scaleX = resolution.width() / (Config::DEFAULT_X * scale);
    const double scaleY = resolution.height() / (Config::DEFAULT_Y * scale);
    return {static_cast<int>(scaleX * Config::DEFAULT_X), static_cast<int>(scaleY * Config::DEFAULT_Y),
            static_cast<int>(statusBarHeight * scaleX)};
}

} // namespace pavilo
