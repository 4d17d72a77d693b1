#pragma once

#include <QSize>
#include <QVideoFrame>

#include <array>
#include <memory>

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

/// A picture to be shown, as it came: shared, never copied, and read-only. It holds the decoder's buffer, or the frame
/// that it was made from, for as long as a copy of it lives.
class Picture {
public:
    Picture() = default;
    /// Takes a new reference to the buffers of \a frame, whose pts is the start time.
    static Picture fromDecoded(const AVFrame& frame);
    /// Lends the planes of \a frame; invalid if it cannot be read.
    static Picture fromVideoFrame(const QVideoFrame& frame);

    bool isValid() const { return bool(m_frame); }
    const AVFrame& frame() const { return *m_frame; }
    QSize size() const;
    /// On the stream's time scale.
    qint64 startTime() const { return m_startTime; }

    /// The picture as Qt's VideoOutput draws it truly, if it was made or asked for.
    const QVideoFrame& videoFrame() const { return m_videoFrame; }
    void setVideoFrame(const QVideoFrame& frame) { m_videoFrame = frame; }

private:
    std::shared_ptr<const AVFrame> m_frame;
    QVideoFrame m_videoFrame;
    qint64 m_startTime = 0;
};

} // namespace pavilo::media
