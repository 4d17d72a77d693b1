#pragma once

#include "media/Picture.h"
#include "media/Sound.h"

#include <QColor>
#include <QVideoFrame>

#include <gmock/gmock.h>

namespace pavilo::test {

/// The colour at a point given in fractions of the picture's sides, read as BT.601.
QColor colourAt(const QVideoFrame& picture, double x = 0.5, double y = 0.5);
QColor colourAt(const media::Picture& picture, double x = 0.5, double y = 0.5);
/// The picture as the software renderer draws it at that size.
QImage scaledImage(const media::Picture& picture, QSize size);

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
