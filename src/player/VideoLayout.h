#pragma once

#include <QRectF>

namespace pavilo {

struct GlobalVars;
struct ScreenMetrics;

/// Sets the picture's aspect; to 16:9 unless both sides are positive.
void setAspect(GlobalVars& vars, int width, int height);

/// Where and how a player's picture is drawn in the room's video container.
struct VideoLayout {
    static VideoLayout landscapeViewer(const GlobalVars& vars, const ScreenMetrics& screen, bool screenIsWide);
    static VideoLayout portraitViewer(const GlobalVars& vars, const ScreenMetrics& screen);
    static VideoLayout preview(const GlobalVars& vars, const ScreenMetrics& screen);

    /// What the picture covers once it is turned.
    QRectF area;
    /// Degrees clockwise: 0, 90 or -90.
    int rotation = 0;
    bool mirrored = false;

    bool operator==(const VideoLayout&) const = default;
};

} // namespace pavilo
