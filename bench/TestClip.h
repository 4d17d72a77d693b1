#pragma once

#include <QString>

/// What every measurement plays, looped: 720p, 30 frames a second, 2.5 Mbit/s, H.264 and AAC. Once a second its top
/// left corner flashes white and it beeps.
namespace pavilo::bench::clip {

constexpr int frameRate = 30;
constexpr int keyFrameSeconds = 2;

/// Encodes it, unless the folder has it already.
QString file(const QString& folder);

} // namespace pavilo::bench::clip
