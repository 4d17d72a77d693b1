#pragma once

#include <QSize>
#include <QVideoFrame>

#include <array>

struct AVFrame;

namespace pavilo::media {

/// A blank frame in the one format that we show and encode: YUV 4:2:0, BT.601, video range. It is the only kind that
/// Qt 6.4 draws in true colours.
QVideoFrame makePicture(QSize size);

/// The planes of a frame, for as long as this object lives.
class MappedPicture {
public:
    MappedPicture(const QVideoFrame& frame, QVideoFrame::MapMode mode);
    ~MappedPicture();
    Q_DISABLE_COPY_MOVE(MappedPicture)

    explicit operator bool() const { return planes[0]; }
    /// Makes \a frame describe these planes without owning them.
    void lendTo(AVFrame& frame) const;

    std::array<uchar*, 4> planes{};
    std::array<int, 4> strides{};

private:
    QVideoFrame m_frame;
};

} // namespace pavilo::media
