/*
 * Measures pictures and sound for the tests: the colour at a point, images from the software
 * scaler, and the pitch and strength of a sine wave. Pictures are first converted to planar YUV
 * and then read by hand, so the colour maths here is independent of the converter's.
 */
#include "media/Probes.h"

#include "media/ImageScaler.h"
#include "media/PictureConverter.h"
#include "support/Wait.h"

#include <cmath>

namespace pavilo::test {

// Both fractions must stay below 1, as 1 would read past the last column or row.
QColor colourAt(const QVideoFrame& picture, double x, double y)
{
    const media::MappedPicture mapped(picture, QVideoFrame::ReadOnly);
    if (!mapped)
        return {};
    const auto sample = [&](int plane) {
        // Both chroma planes have half the width and height.
        const QSize size = plane ? picture.size() / 2 : picture.size();
        return mapped.planes[plane][int(y * size.height()) * mapped.strides[plane] + int(x * size.width())];
    };
    const double luma = 1.164 * (sample(0) - 16);
    const int blue = sample(1) - 128;
    const int red = sample(2) - 128;
    const auto byte = [](double value) { return std::clamp(qRound(value), 0, 255); };
    return {byte(luma + 1.596 * red), byte(luma - 0.392 * blue - 0.813 * red), byte(luma + 2.017 * blue)};
}

QColor colourAt(const media::Picture& picture, double x, double y)
{
    media::PictureConverter converter;
    return colourAt(converter.convert(picture.frame()), x, y);
}

QList<QImage> scaledImages(const std::deque<media::Picture>& pictures, QSize size)
{
    media::ImageScaler scaler;
    scaler.setSize(size);
    QList<QImage> images;
    for (const media::Picture& picture : pictures) {
        scaler.show(picture);
        // Waits for this picture's own time, or the previous image might be taken. Neighbouring
        // pictures therefore need different times.
        EXPECT_EVENTUALLY(!scaler.image().isNull() && scaler.imageTime() == picture.startTime());
        images.append(scaler.image());
    }
    return images;
}

Tone toneOf(const media::Samples& samples, int rate)
{
    double energy = 0;
    for (const qint16 sample : samples)
        energy += double(sample) * sample;
    // A sine's mean square is half its squared peak. Empty input gives 0.
    const double amplitude = std::sqrt(2 * energy / std::max<qsizetype>(samples.size(), 1));

    // A swing must clear half the amplitude, so that a codec's noise counts for nothing.
    int swings = 0;
    int side = 1;
    for (const qint16 sample : samples) {
        if (sample * side > amplitude / 2) {
            side = -side;
            ++swings;
        }
    }
    // Two swings make a cycle: 136 in 6000 samples at 44100 give 499.8 hertz.
    return {.hertz = swings / 2.0 * rate / std::max<qsizetype>(samples.size(), 1), .amplitude = amplitude};
}

} // namespace pavilo::test
