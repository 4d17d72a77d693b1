/*
 * Paints an animated landscape that depends on nothing but the image's shape, the chosen palette
 * and the elapsed time, so the same inputs give the same picture. paintTestScene() scales the
 * painter to units of a hundredth of the shorter side, and the helpers then paint from back to
 * front, each over the one before. They rely on the painter having no pen, so one that sets a pen
 * must put it back or come last.
 */
#include "media/TestScene.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTime>

#include <cmath>

using namespace Qt::StringLiterals;

namespace pavilo::media {

namespace {

// Plain RGB values; QColor's constructor takes them as opaque.
struct Palette {
    QRgb zenith, horizon, sun, cloud, farHill, middleHill, nearHill, balloon;
};

constexpr Palette day{0x3d8fe0, 0xcdeefc, 0xffe27a, 0xffffff, 0x9bd3b0, 0x62ba7c, 0x3a9a5b, 0xf2545b};
constexpr Palette dusk{0x45348c, 0xffb48a, 0xfff1c9, 0xf6c4d0, 0x8a8fa6, 0x4d8577, 0x27684c, 0xffb627};

// The scene is drawn in units of a hundredth of the image's shorter side.
struct Canvas {
    QPainter& painter;
    const Palette& colours;
    double width;
    double height;
    double seconds;
};

void paintSky(const Canvas& c)
{
    // The gradient ends at three quarters of the height, and the horizon's colour carries on below
    // it.
    QLinearGradient sky(0, 0, 0, c.height * 0.75);
    sky.setStops({{0, QColor(c.colours.zenith)}, {1, QColor(c.colours.horizon)}});
    c.painter.fillRect(QRectF(0, 0, c.width, c.height), sky);

    QColor sun(c.colours.sun);
    // The largest and faintest disc comes first, so the overlaps build a glow round the solid one.
    for (const auto& [radius, alpha] : {std::pair{17.0, 35}, {13.0, 60}, {9.0, 255}}) {
        sun.setAlpha(alpha);
        c.painter.setBrush(sun);
        c.painter.drawEllipse(QPointF(c.width * 0.8, c.height * 0.26), radius, radius);
    }
}

void paintCloud(const Canvas& c, double start, double altitude, double scale)
{
    // Runs from -25 to the width plus 25 and starts over. At scale 1 a cloud reaches 14 units to
    // each side, so it is out of sight when it jumps. Smaller clouds also move more slowly, which
    // makes them look farther away.
    const double x = std::fmod(start * c.width + c.seconds * 5 * scale, c.width + 50) - 25;
    c.painter.save();
    c.painter.translate(x, altitude * c.height);
    c.painter.scale(scale, scale);
    c.painter.setBrush(QColor(c.colours.cloud));
    c.painter.drawRoundedRect(QRectF(-14, 0, 28, 7), 3.5, 3.5);
    c.painter.drawEllipse(QPointF(-4, 0), 6, 6);
    c.painter.drawEllipse(QPointF(5, 1), 4.5, 4.5);
    c.painter.restore();
}

void paintHills(const Canvas& c, QRgb colour, double level, double wavelength, double phase)
{
    // Begins with the two bottom corners, right and then left, so the crest can follow from left
    // to right and the polygon closes without crossing itself.
    QPolygonF outline{{c.width + 2, c.height}, {0, c.height}};
    // Going 2 units past the width makes the last point land on or beyond the right edge, whatever
    // the width.
    for (double x = 0; x < c.width + 2; x += 2)
        outline << QPointF(x, level * c.height + 4 * std::sin(x / wavelength + phase));
    c.painter.setBrush(QColor(colour));
    c.painter.drawPolygon(outline);
}

void paintBalloon(const Canvas& c)
{
    // All envelopes share their top and bottom and differ in width, so narrower ones painted over
    // wider ones make vertical stripes.
    const auto envelope = [](double half) {
        QPainterPath path({-half * 0.25, 17});
        path.cubicTo(-half * 1.5, 0, -half * 1.1, -16, 0, -16);
        path.cubicTo(half * 1.1, -16, half * 1.5, 0, half * 0.25, 17);
        return path;
    };
    const QColor wicker(0x8a5a33);
    c.painter.save();
    // One sway takes 2π / 0.6, about 10.5 seconds. The tilt uses the cosine of the same angle, so
    // the balloon leans most where it moves fastest and hangs straight at the turning points.
    c.painter.translate(c.width * (0.45 + 0.14 * std::sin(c.seconds * 0.6)),
                        c.height * 0.38 + 4 * std::sin(c.seconds * 1.3));
    c.painter.rotate(4 * std::cos(c.seconds * 0.6));
    // The ropes come first so that the basket and the envelope cover their ends.
    c.painter.setPen(QPen(wicker, 0.5));
    c.painter.drawLine(QLineF(-3.3, 16.5, -2.4, 22));
    c.painter.drawLine(QLineF(3.3, 16.5, 2.4, 22));
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(wicker);
    c.painter.drawRoundedRect(QRectF(-3.2, 21.5, 6.4, 4.5), 1, 1);
    c.painter.fillPath(envelope(15), QColor(c.colours.balloon));
    c.painter.fillPath(envelope(10), QColor(0xfff8ee));
    c.painter.fillPath(envelope(4), QColor(c.colours.balloon));
    c.painter.restore();
}

void paintClock(const Canvas& c)
{
    // A pixel size is a whole number, so the text is laid out four times too large and shrunk: 22
    // becomes 5.5 units, and the plate 48 by 11.
    constexpr double fontScale = 0.25;
    const QRectF plate(-96, -22, 192, 44);
    QFont font;
    font.setPixelSize(22);
    font.setBold(true);
    // This transform, the pen and the font are not restored, so the clock has to be painted last.
    c.painter.translate(c.width / 2, c.height * 0.88);
    c.painter.scale(fontScale, fontScale);
    c.painter.setBrush(QColor(0, 0, 0, 80));
    c.painter.drawRoundedRect(plate, 22, 22);
    c.painter.setFont(font);
    c.painter.setPen(Qt::white);
    // Only minutes and seconds show, so after an hour the clock starts again: 3725 seconds read
    // 02:05.
    c.painter.drawText(plate, Qt::AlignCenter, u"TEST  "_s + QTime(0, 0).addSecs(int(c.seconds)).toString(u"mm:ss"));
}

} // namespace

void paintTestScene(QImage& image, TestScene scene, Time elapsed)
{
    // For 640 by 360 pixels a unit is 3.6 pixels and the canvas about 177.8 by 100 units.
    const double unit = std::min(image.width(), image.height()) / 100.0;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(unit, unit);

    const Canvas canvas{painter, scene == TestScene::Day ? day : dusk, image.width() / unit, image.height() / unit,
                        std::chrono::duration<double>(elapsed).count()};
    paintSky(canvas);
    paintCloud(canvas, 0.35, 0.2, 1.0);
    paintCloud(canvas, 0.95, 0.42, 0.7);
    paintCloud(canvas, 0.2, 0.52, 0.5);
    paintHills(canvas, canvas.colours.farHill, 0.68, 14, 1);
    paintHills(canvas, canvas.colours.middleHill, 0.75, 19, 3.5);
    paintHills(canvas, canvas.colours.nearHill, 0.82, 26, 0.5);
    paintBalloon(canvas);
    paintClock(canvas);
}

} // namespace pavilo::media
