#pragma once

#include "media/CaptureSource.h"

#include <QString>

#include <memory>

namespace pavilo::media {

bool fileHasPicture(const QString& path);
bool fileHasSound(const QString& path);

/// These play the file at its own speed, over and over.
std::unique_ptr<PictureSource> filePictureSource(const QString& path);
std::unique_ptr<SoundSource> fileSoundSource(const QString& path);

} // namespace pavilo::media
