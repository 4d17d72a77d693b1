/*
 * Works out where a picture goes and how it is turned, from the aspect in GlobalVars and the
 * screen's measures. The three factories only read those values; setAspect() writes the aspect,
 * and never a side of zero or less, which aspect() would divide by.
 */
#include "player/VideoLayout.h"

#include "model/GlobalVars.h"
#include "model/ScreenMetrics.h"

namespace pavilo {

namespace {

double aspect(const GlobalVars& vars)
{
    return double(vars.player_scalew) / vars.player_scaleh;
}

QRectF tallArea(const GlobalVars& vars, const ScreenMetrics& screen)
{
    // The long side runs downwards, hence the multiplication: a width of 720 at 16:9 gives a
    // height of 1280.
    return {0, 0, double(screen.APPLICATION_X), screen.APPLICATION_X * aspect(vars)};
}

// A phone sends its sensor's picture as it lies; other programs send H.264, upright.
int rotationFor(const GlobalVars& vars)
{
    if (vars.encode_h264 == u"Y")
        return 0;
    if (vars.device_type == u"iPhone")
        return 90;
    if (vars.camera_type == u"front")
        return -90;
    return vars.camera_type == u"back" ? 90 : 0;
}

} // namespace

void setAspect(GlobalVars& vars, int width, int height)
{
    const bool usable = width > 0 && height > 0;
    vars.player_scalew = usable ? width : 16;
    vars.player_scaleh = usable ? height : 9;
}

VideoLayout VideoLayout::landscapeViewer(const GlobalVars& vars, const ScreenMetrics& screen, bool screenIsWide)
{
    if (!screenIsWide)
        return {.area = {0, 0, double(screen.APPLICATION_X), screen.APPLICATION_X / aspect(vars)}};
    const double height = screen.APPLICATION_X - screen.STATUS_BAR_HEIGHT;
    const double width = height * aspect(vars);
    // Centred along the long side. With 1280 by 720, a status bar of 40 and 16:9, the height is
    // 680, the width about 1209 and the left edge about 36. A wider aspect can make that edge
    // negative.
    return {.area = {(screen.APPLICATION_Y - width) / 2, 0, width, height}};
}

VideoLayout VideoLayout::portraitViewer(const GlobalVars& vars, const ScreenMetrics& screen)
{
    const int rotation = rotationFor(vars);
    // A picture that is neither turned nor H.264 still lies on its side, so its area is swapped,
    // say to 1280 by 720.
    const bool standsUpright = rotation != 0 || vars.encode_h264 == u"Y";
    return {.area = standsUpright ? tallArea(vars, screen) : tallArea(vars, screen).transposed(), .rotation = rotation};
}

VideoLayout VideoLayout::preview(const GlobalVars& vars, const ScreenMetrics& screen)
{
    const bool front = vars.select_cam == 1;
    if (vars.screen_type == u"P")
        return {.area = tallArea(vars, screen), .rotation = front ? -90 : 90};
    return {.area = tallArea(vars, screen).transposed(), .mirrored = front};
}

} // namespace pavilo
