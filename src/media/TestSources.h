/*
 * Makes capture sources that need no device.
 */
#pragma once

#include "media/CaptureSource.h"
#include "media/TestScene.h"

#include <memory>

namespace pavilo::media {

std::unique_ptr<PictureSource> testPictureSource(TestScene scene);

// Has to stay a whole number, or the tone would click once a second.
constexpr int testToneHertz = 440;
// The peak of the wave, about 9% of the 16-bit range.
constexpr int testToneAmplitude = 3000;
/// A quiet, steady tone.
std::unique_ptr<SoundSource> testSoundSource();

} // namespace pavilo::media
