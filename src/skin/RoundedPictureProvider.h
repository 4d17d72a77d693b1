#pragma once

#include <QQuickAsyncImageProvider>

namespace pavilo {

/// Serves "image://rounded/<radius>/<percent-encoded address>": the picture cropped to the requested size, with its
/// corners cut. The radius is a fraction of the shorter side, so 0.5 makes a circle of a square.
class RoundedPictureProvider : public QQuickAsyncImageProvider {
public:
    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;
};

} // namespace pavilo
