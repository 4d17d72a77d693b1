/*
 * Renders an SVG from the resources at the requested size, or at its own default size when none is
 * given, and dyes it in one colour.
 */
#include "skin/IconProvider.h"

#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace pavilo {

IconProvider::IconProvider()
    : QQuickImageProvider(Image)
{
}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QSvgRenderer svg(u":/assets/icons/%1.svg"_s.arg(id.section(u'/', 0, 0)));
    if (!svg.isValid())
        return {};

    QImage image(requestedSize.isEmpty() ? svg.defaultSize() : requestedSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    // SourceIn keeps the alpha already drawn and replaces the colour, so "x/ff00ff00" turns the
    // shape of x.svg green and leaves its surroundings transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor(u'#' + id.section(u'/', 1, 1)));
    painter.end();

    *size = image.size();
    return image;
}

} // namespace pavilo
