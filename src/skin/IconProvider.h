#pragma once

#include <QQuickImageProvider>

namespace pavilo {

/// Serves "image://icon/<name>/<aarrggbb>": the icon of that name from the assets, in that colour.
class IconProvider : public QQuickImageProvider {
public:
    IconProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace pavilo
