#pragma once

#include "media/VideoSettings.h"

#include <QVariant>

#include <optional>

namespace pavilo {

namespace media {
struct CaptureMode;
} // namespace media

struct GlobalVars;

/// How the camera and the microphone are set for a broadcast.
struct DeviceSetting {
    static constexpr int microphoneGain = 75;

    /// From one of the server's camera presets. Nothing if it is missing or has no size or rate to capture at.
    static std::optional<DeviceSetting> fromPreset(const QVariant& preset);

    /// The capture mode for the chosen camera and the broadcast's screen type.
    media::CaptureMode cameraSetting(const GlobalVars& vars) const;
    media::VideoSettings videoSettings() const { return {quality, bandWidth, keyInterval}; }

    int resolutionW = 0;
    int resolutionH = 0;
    int fps = 0;
    int quality = 0;
    int keyInterval = 0;
    int bandWidth = 0;
};

} // namespace pavilo
