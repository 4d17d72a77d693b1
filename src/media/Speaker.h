#pragma once

#include "media/Sound.h"

#include <memory>

namespace pavilo::media {

/// Where played sound goes. It is used on the playback worker only.
class Speaker {
public:
    virtual ~Speaker() = default;

    [[nodiscard]] virtual bool open(SoundFormat format) = 0;
    virtual void close() = 0;

    /// How many samples write() takes now.
    virtual qsizetype room() = 0;
    virtual void write(const Samples& samples) = 0;
    /// How much of what was written since open() has been heard.
    virtual Time played() = 0;
};

/// The machine's default sound output. It refuses to open while there is none.
std::unique_ptr<Speaker> deviceSpeaker();

} // namespace pavilo::media
