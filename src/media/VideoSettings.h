#pragma once

namespace pavilo::media {

struct VideoSettings {
    /// From 1 to 100; frames are left out to keep the cap. With 0 the quality varies instead.
    int quality = 0;
    /// Bytes a second; 0 is no cap.
    int bandwidth = 0;
    /// Every so many frames, one is a key frame.
    int keyInterval = 1;
};

} // namespace pavilo::media
