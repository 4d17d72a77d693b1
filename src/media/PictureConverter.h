#pragma once

#include "media/Ffmpeg.h"
#include "media/Scaling.h"

#include <QVideoFrame>

namespace pavilo::media {

/// Turns FFmpeg's frames into pictures as makePicture() describes them. A stream's usual frame takes a single pass.
class PictureConverter {
public:
    PictureConverter() = default;
    Q_DISABLE_COPY_MOVE(PictureConverter)

    /// An invalid frame if \a source cannot be read.
    QVideoFrame convert(const AVFrame& source);
    /// The middle of \a source, scaled to fill \a size.
    QVideoFrame fill(const AVFrame& source, QSize size);
    QVideoFrame fill(const QVideoFrame& source, QSize size);
    QVideoFrame fill(const QImage& source, QSize size);

private:
    QVideoFrame convert(const AVFrame& source, QSize size);
    const AVFrame* rescale(const AVFrame& source, QSize size);

    Scaling m_scaling;
    FramePtr m_scaled{av_frame_alloc()};
};

/// \a picture turned a quarter, clockwise or against.
QVideoFrame turnedPicture(const QVideoFrame& picture, bool clockwise);

} // namespace pavilo::media
