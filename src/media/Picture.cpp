/*
 * Presents decoded frames and Qt video frames alike as an AVFrame to read from. fromDecoded()
 * takes references to the decoder's buffers; fromVideoFrame() maps the frame through LentFrame and
 * keeps it mapped until the last copy of the Picture is gone. MappedPicture does the mapping, here
 * and for the converter.
 */
#include "media/Picture.h"

#include "media/Ffmpeg.h"

namespace pavilo::media {

namespace {

AVColorSpace colourSpaceOf(const QVideoFrameFormat& format)
{
    // Every space but BT.709, an undefined one included, counts as BT.601.
    return format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709 ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M;
}

/// An AVFrame that reads a video frame's planes for as long as it lives.
struct LentFrame {
    explicit LentFrame(const QVideoFrame& source)
        : mapped(source, QVideoFrame::ReadOnly)
    {
        mapped.lendTo(*frame);
        frame->format = pixelFormatOf(source);
        frame->colorspace = colourSpaceOf(source.surfaceFormat());
        frame->color_range = source.surfaceFormat().colorRange() == QVideoFrameFormat::ColorRange_Full
                                 ? AVCOL_RANGE_JPEG
                                 : AVCOL_RANGE_MPEG;
    }

    // Declared first, so that the planes are unmapped after the AVFrame that points into them is
    // freed.
    const MappedPicture mapped;
    const FramePtr frame{av_frame_alloc()};
};

} // namespace

AVPixelFormat pixelFormatOf(const QVideoFrame& frame)
{
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUV420P:
        return AV_PIX_FMT_YUV420P;
    case QVideoFrameFormat::Format_NV12:
        return AV_PIX_FMT_NV12;
    case QVideoFrameFormat::Format_NV21:
        return AV_PIX_FMT_NV21;
    case QVideoFrameFormat::Format_YUYV:
        return AV_PIX_FMT_YUYV422;
    case QVideoFrameFormat::Format_UYVY:
        return AV_PIX_FMT_UYVY422;
    // fromVideoFrame() refuses such a frame; PictureConverter::fill() goes through a QImage
    // instead.
    default:
        return AV_PIX_FMT_NONE;
    }
}

QVideoFrame makePicture(QSize size)
{
    QVideoFrameFormat format(size, QVideoFrameFormat::Format_YUV420P);
    format.setColorSpace(QVideoFrameFormat::ColorSpace_BT601);
    format.setColorRange(QVideoFrameFormat::ColorRange_Video);
    return QVideoFrame(format);
}

MappedPicture::MappedPicture(const QVideoFrame& frame, QVideoFrame::MapMode mode)
    : m_frame(frame)
{
    // After a failed mapping the planes stay null, which makes the object false and keeps the
    // destructor from unmapping. m_frame shares its buffer with the caller's frame, so writes
    // through planes reach that frame.
    if (!m_frame.map(mode))
        return;
    for (int plane = 0; plane < m_frame.planeCount(); ++plane) {
        planes[plane] = m_frame.bits(plane);
        strides[plane] = m_frame.bytesPerLine(plane);
    }
}

MappedPicture::~MappedPicture()
{
    if (*this)
        m_frame.unmap();
}

void MappedPicture::lendTo(AVFrame& frame) const
{
    frame.width = m_frame.width();
    frame.height = m_frame.height();
    // No buffer reference is set, so the AVFrame's planes must not be used once this object is
    // gone.
    std::ranges::copy(planes, frame.data);
    std::ranges::copy(strides, frame.linesize);
}

Picture Picture::fromDecoded(const AVFrame& frame)
{
    Picture picture;
    FramePtr reference(av_frame_alloc());
    if (!reference || av_frame_ref(reference.get(), &frame) < 0)
        return picture;
    picture.m_startTime = frame.pts;
    picture.m_frame = std::move(reference);
    return picture;
}

Picture Picture::fromVideoFrame(const QVideoFrame& frame)
{
    Picture picture;
    if (!frame.isValid() || pixelFormatOf(frame) == AV_PIX_FMT_NONE)
        return picture;
    auto lent = std::make_shared<const LentFrame>(frame);
    if (!lent->mapped || !lent->frame)
        return picture;
    // The aliasing constructor points at the AVFrame but shares ownership of the whole LentFrame,
    // so the mapping lasts as long as m_frame.
    picture.m_frame = std::shared_ptr<const AVFrame>(lent, lent->frame.get());
    picture.m_videoFrame = frame;
    picture.m_startTime = frame.startTime();
    return picture;
}

QSize Picture::size() const
{
    return m_frame ? QSize(m_frame->width, m_frame->height) : QSize();
}

} // namespace pavilo::media
