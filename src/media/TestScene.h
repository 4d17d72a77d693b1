#pragma once

#include "media/Time.h"

class QImage;

namespace pavilo::media {

enum class TestScene { Day, Dusk };

/// A balloon over hills, with a running clock: sky above, green below, the sun to the right, in any shape of image.
void paintTestScene(QImage& image, TestScene scene, Time elapsed);

} // namespace pavilo::media
