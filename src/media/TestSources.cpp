/*
 * Provides a picture source that paints the test scene and a sound source that computes a sine
 * wave. Both make their output on request in read(), the picture from the elapsed time and the
 * tone from a position kept between calls.
 */
#include "media/TestSources.h"

#include "media/PictureConverter.h"

#include <QImage>

#include <cmath>
#include <numbers>

namespace pavilo::media {

namespace {

class TestPictures : public PictureSource {
public:
    explicit TestPictures(TestScene scene)
        : m_scene(scene)
    {
    }

    // The second argument is ignored, since read() paints for whatever moment it is given.
    void open(QSize size, int) override { m_image = QImage(size, QImage::Format_RGB32); }
    void close() override { m_image = {}; }

    QVideoFrame read(Time elapsed) override
    {
        paintTestScene(m_image, m_scene, elapsed);
        return m_converter.fill(m_image, m_image.size());
    }

private:
    TestScene m_scene;
    QImage m_image;
    PictureConverter m_converter;
};

class TestTone : public SoundSource {
public:
    Samples read(qsizetype due) override
    {
        // The angle from one sample to the next; at 8000 Hz it would be about 0.346 radians.
        constexpr double step = 2 * std::numbers::pi * testToneHertz / format.rate;
        Samples samples(due);
        for (qint16& sample : samples) {
            sample = qint16(testToneAmplitude * std::sin(step * m_position));
            // A second holds a whole number of cycles, so going back to zero after it causes no
            // jump in the wave and keeps the position small.
            m_position = (m_position + 1) % format.rate;
        }
        return samples;
    }

    void close() override { m_position = 0; }

private:
    int m_position = 0;
};

} // namespace

std::unique_ptr<PictureSource> testPictureSource(TestScene scene)
{
    return std::make_unique<TestPictures>(scene);
}

std::unique_ptr<SoundSource> testSoundSource()
{
    return std::make_unique<TestTone>();
}

} // namespace pavilo::media
