/*
 * Turns a camera preset into bounded capture settings, and those into a capture mode that is
 * turned to suit the screen type.
 */
#include "player/DeviceSetting.h"

#include "media/Camera.h"
#include "model/GlobalVars.h"
#include "model/Value.h"

namespace pavilo {

namespace {

constexpr int shortestSide = 16;
constexpr int longestSide = 4096;
constexpr int highestFps = 60;

} // namespace

std::optional<DeviceSetting> DeviceSetting::fromPreset(const QVariant& preset)
{
    const auto number = [&](const char* name) { return value::toInt(value::at(preset, name)); };
    // Too large a size or rate is capped, not refused, and each side on its own: 8000 by 1080 at
    // 120 fps becomes 4096 by 1080 at 60.
    const DeviceSetting setting{.resolutionW = std::min(number("resolutionW"), longestSide),
                                .resolutionH = std::min(number("resolutionH"), longestSide),
                                .fps = std::min(number("fps"), highestFps),
                                .quality = number("quality"),
                                .keyInterval = number("keyInterval"),
                                .bandWidth = number("bandwidth")};
    // Values that are too small are refused instead: 1280 by 8 gives nothing, while 16 by 16 at 1
    // fps passes.
    if (std::min(setting.resolutionW, setting.resolutionH) < shortestSide || setting.fps <= 0)
        return std::nullopt;
    return setting;
}

media::CaptureMode DeviceSetting::cameraSetting(const GlobalVars& vars) const
{
    using Turn = media::CaptureMode::Turn;

    media::CaptureMode mode{.size = {resolutionW, resolutionH}, .fps = fps};
    // The size stays as the preset gave it and only the turn changes. Other screen types keep the
    // mode's default turn.
    if (vars.screen_type == u"P")
        mode.turn = vars.select_cam == 1 ? Turn::Clockwise : Turn::Anticlockwise;
    return mode;
}

} // namespace pavilo
