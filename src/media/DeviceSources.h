#pragma once

#include "media/CaptureSource.h"

#include <memory>
#include <vector>

namespace pavilo::media {

/// The machine's cameras, those that face the user last.
std::vector<std::unique_ptr<PictureSource>> devicePictureSources();
/// The machine's default microphone, or null.
std::unique_ptr<SoundSource> deviceSoundSource();

} // namespace pavilo::media
