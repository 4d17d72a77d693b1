#pragma once

#include "media/Picture.h"
#include "media/Sound.h"

#include <QColor>
#include <QVideoFrame>

#include <gmock/gmock.h>

#include <deque>

namespace pavilo::test {

/// The colour at a point given in fractions of the picture's sides, read as BT.601.
QColor colourAt(const QVideoFrame& picture, double x = 0.5, double y = 0.5);
QColor colourAt(const media::Picture& picture, double x = 0.5, double y = 0.5);
/// The pictures, one after the other, as the software renderer draws them at that size.
QList<QImage> scaledImages(const std::deque<media::Picture>& pictures, QSize size);

struct Tone {
    double hertz = 0;
    double amplitude = 0;
};

/// Measures a sine wave in one channel of samples.
Tone toneOf(const media::Samples& samples, int rate);

MATCHER_P2(IsNear, expected, tolerance, "")
{
    const QColor wanted(expected);
    *result_listener << arg.name().toStdString() << " instead of " << wanted.name().toStdString();
    return std::max({std::abs(arg.red() - wanted.red()), std::abs(arg.green() - wanted.green()),
                     std::abs(arg.blue() - wanted.blue())})
           <= tolerance;
}

} // namespace pavilo::test
