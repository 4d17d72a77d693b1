#pragma once

#include "media/Sound.h"

#include <QSize>

class QVideoFrame;

namespace pavilo::media {

/// Where a camera's pictures come from. It is opened and closed on the UI thread, and read on a worker in between.
class PictureSource {
public:
    virtual ~PictureSource() = default;

    virtual void open(QSize size, int fps) = 0;
    /// The upright scene \a elapsed after opening, as a new picture of the opened size; invalid if there is none yet.
    virtual QVideoFrame read(Time elapsed) = 0;
    virtual void close() = 0;
};

/// Where a microphone's sound comes from. It is used on a worker only.
class SoundSource {
public:
    static constexpr SoundFormat format{.rate = 44100, .channels = 1};

    virtual ~SoundSource() = default;

    /// What has sounded since the last read; the first read opens the source. A source without a clock of its own
    /// gives the \a due number of samples.
    virtual Samples read(qsizetype due) = 0;
    virtual void close() = 0;
};

} // namespace pavilo::media
