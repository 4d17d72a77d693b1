/*
 * Turns a picture request into PNG bytes. The request path picks the route: a path with /stickers/
 * goes through a name pattern to sticker artwork with a caption painted on it, and other names go
 * straight to an SVG resource or the generated colour bars. Both routes end in a QImage, and a
 * null one becomes a 404.
 */
#include "devserver/Pictures.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pavilo::devserver {

namespace {

// Draws one pixel per colour and stretches that row. The default scaling does not smooth, so the
// edges between bars stay hard.
QImage colourBars(QSize size)
{
    const QRgb colours[] = {0xffffff, 0xffff00, 0x00ffff, 0x00ff00, 0xff00ff, 0xff0000, 0x0000ff, 0x000000};
    QImage bars(int(std::size(colours)), 1, QImage::Format_RGB32);
    for (int x = 0; x < bars.width(); ++x)
        bars.setPixelColor(x, 0, colours[x]);
    return bars.scaled(size);
}

// The count of steps at or below the amount is the artwork's number: 100 passes 0, 20 and 100 and
// gives sticker_3, and 3000 or more gives sticker_6.
QString stickerArtwork(int amount)
{
    constexpr int steps[] = {0, 20, 100, 300, 1000, 3000};
    return u"sticker_%1"_s.arg(std::ranges::upper_bound(steps, amount) - steps);
}

void paintCaption(QImage& sticker, const QString& caption)
{
    QFont font({u"NanumSquareRound"_s, u"NanumGothic"_s}, -1, QFont::Bold);
    font.setPixelSize(sticker.height() / 5);
    QPainterPath text;
    text.addText(0, 0, font, caption);
    // Centres the outline of the text, not its baseline, at 81.5% of the height.
    text.translate(QPointF(sticker.width() / 2.0, sticker.height() * 0.815) - text.boundingRect().center());

    QPainter painter(&sticker);
    painter.setRenderHint(QPainter::Antialiasing);
    // The white outline goes first, so that the fill covers the half of the stroke that falls
    // inside the letters.
    painter.strokePath(text, QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(text, QColor(0xf71d7e));
}

QImage sticker(const QString& name)
{
    static const QRegularExpression withAmount(uR"(^(?:400x272|[Ss]ignature_\d+)_(\d+)(?:_[mw])?$)"_s);
    static const QMap<QString, QString> named{
        {u"heart_ranker1"_s, u"TOP 1"_s}, {u"heart_ranker2"_s, u"RANKER"_s}, {u"300x200_sp"_s, u"SPECIAL"_s}};
    const auto match = withAmount.match(name);
    if (!match.hasMatch() && !named.contains(name))
        return {};

    // Without a match the capture is empty and the amount is 0. A matched amount of 0 gets
    // sticker_1 and the thank-you caption.
    const int amount = match.captured(1).toInt();
    QImage image = artwork(match.hasMatch() ? stickerArtwork(amount) : u"sticker_6"_s, {400, 272});
    if (!image.isNull())
        paintCaption(image, named.value(name, amount ? QString::number(amount) : u"고마워요"_s));
    return image;
}

} // namespace

QImage artwork(const QString& name, QSize size)
{
    if (name == u"bars")
        return colourBars(size.isEmpty() ? QSize(640, 360) : size);
    const QString path = u":/devserver/pictures/%1.svg"_s.arg(name);
    if (!QFile::exists(path))
        return {};

    QSvgRenderer renderer(path);
    QImage image(size.isEmpty() ? renderer.defaultSize() : size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The drawing covers the whole image and the excess is cut off: a 1600x900 drawing in a
    // 300x400 image is about 711x400. As 711 exceeds twice 300, it then moves 142 to the left,
    // which still leaves no gap on the right.
    QRectF area({}, QSizeF(renderer.defaultSize()).scaled(image.size(), Qt::KeepAspectRatioByExpanding));
    area.moveCenter(QRectF(image.rect()).center());
    // An upright cut of a wide scene keeps its figure, who stands on the right.
    if (area.width() > 2 * image.width())
        area.translate(-0.2 * area.width(), 0);
    QPainter painter(&image);
    renderer.render(&painter, area);
    return image;
}

// The name is the last path segment up to its first dot. A width of 320 and a height of 180 give
// 640x360; a zero in either leaves the size empty, so the artwork keeps its own.
Response picture(const Request& request)
{
    const QString name = request.path.section(u'/', -1).section(u'.', 0, 0);
    // A client asks in design pixels, and may show the picture larger.
    const QSize size = QSize(request.param("width").toInt(), request.param("height").toInt()).boundedTo({960, 960}) * 2;
    const QImage image = request.path.contains(u"/stickers/") ? sticker(name) : artwork(name, size);
    if (image.isNull())
        return {.status = 404};

    Response response{.type = "image/png"};
    QBuffer buffer(&response.body);
    image.save(&buffer, "PNG", 80);
    return response;
}

} // namespace pavilo::devserver
