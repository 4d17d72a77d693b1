#include "media/ImageScaler.h"

#include "media/Ffmpeg.h"
#include "media/Picture.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace pavilo::media {

ImageScaler::~ImageScaler()
{
    sws_freeContext(m_scaler);
}

QImage ImageScaler::scale(const QVideoFrame& picture, QSize size)
{
    if (!picture.isValid() || size.isEmpty())
        return {};
    silenceFfmpeg();
    // A shrunk picture has a colour for every pixel, which would otherwise be shared between neighbours.
    const int flags = SWS_BILINEAR | (size.width() < picture.width() ? SWS_FULL_CHR_H_INT : 0);
    m_scaler = sws_getCachedContext(m_scaler, picture.width(), picture.height(), AV_PIX_FMT_YUV420P, size.width(),
                                    size.height(), AV_PIX_FMT_RGB32, flags, nullptr, nullptr, nullptr);
    const MappedPicture source(picture, QVideoFrame::ReadOnly);

    // The scaler writes whole blocks of pixels, past the end of a row, so the image gets a padded buffer.
    FramePtr owner(av_frame_alloc());
    AVFrame* target = owner.get();
    target->format = AV_PIX_FMT_RGB32;
    target->width = size.width() + 16;
    target->height = size.height();
    if (!m_scaler || !source || av_frame_get_buffer(target, 0) < 0)
        return {};
    sws_scale(m_scaler, source.planes.data(), source.strides.data(), 0, picture.height(), target->data,
              target->linesize);
    return QImage(
        target->data[0], size.width(), size.height(), target->linesize[0], QImage::Format_RGB32,
        [](void* frame) { FramePtr(static_cast<AVFrame*>(frame)).reset(); }, owner.release());
}

} // namespace pavilo::media
