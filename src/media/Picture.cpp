#include "media/Picture.h"

#include "media/Ffmpeg.h"

namespace pavilo::media {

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
    std::ranges::copy(planes, frame.data);
    std::ranges::copy(strides, frame.linesize);
}

} // namespace pavilo::media
