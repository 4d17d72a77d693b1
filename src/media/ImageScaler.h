#pragma once

#include <QImage>

class QVideoFrame;
struct SwsContext;

namespace pavilo::media {

/// Turns our pictures into images of the size they are shown at, for screens that cannot draw them as they are.
class ImageScaler {
public:
    ImageScaler() = default;
    ~ImageScaler();
    Q_DISABLE_COPY_MOVE(ImageScaler)

    /// Null if there is no picture or no room for it.
    QImage scale(const QVideoFrame& picture, QSize size);

private:
    SwsContext* m_scaler = nullptr;
};

} // namespace pavilo::media
