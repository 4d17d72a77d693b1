#include "media/ImageScaler.h"

#include "media/Ffmpeg.h"
#include "media/ImagePool.h"
#include "media/Worker.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace pavilo::media {

namespace {

// A stream that names no colour matrix is BT.601, as encoders write by default.
int matrixOf(int colourSpace)
{
    switch (colourSpace) {
    case AVCOL_SPC_BT709:
        return SWS_CS_ITU709;
    case AVCOL_SPC_FCC:
        return SWS_CS_FCC;
    case AVCOL_SPC_SMPTE240M:
        return SWS_CS_SMPTE240M;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
        return SWS_CS_BT2020;
    default:
        return SWS_CS_ITU601;
    }
}

} // namespace

ImageScaler::ImageScaler()
    : m_images(1, [this](const Scaled& scaled) { receive(scaled); })
{
}

ImageScaler::~ImageScaler()
{
    if (m_pool)
        m_pool->forgetOwner();
    m_worker.reset();
}

void ImageScaler::setSize(QSize size)
{
    if (std::exchange(m_size, size) == size)
        return;
    ++m_epoch;
    request();
}

void ImageScaler::show(const Picture& picture)
{
    if (!picture.isValid() && m_picture.isValid())
        ++m_epoch;
    m_picture = picture;
    request();
}

void ImageScaler::request()
{
    const bool wanted = m_picture.isValid() && !m_size.isEmpty();
    if (wanted && !m_worker) {
        // Both before the first job, so that the worker is there for the pool to wake.
        m_pool = std::make_shared<ImagePool>([this] { m_worker->wake(); });
        m_worker = std::make_unique<Worker>("scaler", [this] { return step(); });
    }
    {
        const std::scoped_lock lock(m_mutex);
        m_job = wanted ? std::optional(Job{m_picture, m_size, m_epoch}) : std::nullopt;
    }
    if (!wanted) {
        m_images.clear();
        if (!std::exchange(m_image, {}).image.isNull())
            emit imageChanged();
        return;
    }
    m_worker->wake();
}

Time ImageScaler::step()
{
    std::optional<Job> job;
    {
        const std::scoped_lock lock(m_mutex);
        job = std::exchange(m_job, std::nullopt);
    }
    if (!job)
        return Worker::untilWoken;

    // A picture that libswscale cannot read is let go, not tried again with every buffer that comes back.
    SwsContext* scaler = scalerFor(job->picture.frame(), job->size);
    if (!scaler)
        return Worker::untilWoken;
    QImage image = m_pool->take(job->size);
    if (image.isNull()) {
        // It waits for a buffer to come back, unless a newer picture has come meanwhile.
        const std::scoped_lock lock(m_mutex);
        if (!m_job)
            m_job = std::move(job);
        return Worker::untilWoken;
    }
    const AVFrame& source = job->picture.frame();
    uint8_t* const target[4] = {image.bits()};
    const int strides[4] = {int(image.bytesPerLine())};
    sws_scale(scaler, source.data, source.linesize, 0, source.height, target, strides);
    m_images.post({std::move(image), job->picture.startTime(), job->epoch});
    return Time::zero();
}

SwsContext* ImageScaler::scalerFor(const AVFrame& source, QSize size)
{
    // Shrinking by area, which also grows bilinearly, with colours shared between neighbours: libswscale's other ways
    // cost up to four times as much.
    const auto format = AVPixelFormat(source.format);
    const bool fullRange = source.color_range == AVCOL_RANGE_JPEG || format == AV_PIX_FMT_YUVJ420P
                           || format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUVJ444P;
    return m_scaling.context({source.width, source.height, source.format, size, AV_PIX_FMT_RGB32, SWS_AREA,
                              matrixOf(source.colorspace), fullRange});
}

void ImageScaler::receive(const Scaled& scaled)
{
    // An image of a former size, or of a picture that has been taken away, would flash up.
    if (scaled.epoch != m_epoch)
        return;
    m_image = scaled;
    emit imageChanged();
}

} // namespace pavilo::media
