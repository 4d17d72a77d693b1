#include "media/ImagePool.h"

#include <cstdlib>

namespace pavilo::media {

struct ImagePool::Lease {
    uchar* bits;
    std::shared_ptr<ImagePool> pool;
    unsigned generation;
};

ImagePool::ImagePool(std::function<void()> returned)
    : m_returned(std::move(returned))
{
}

ImagePool::~ImagePool()
{
    for (uchar* bits : m_free)
        std::free(bits);
}

QImage ImagePool::take(QSize size)
{
    const std::scoped_lock lock(m_mutex);
    if (size != m_size) {
        for (uchar* bits : std::exchange(m_free, {}))
            std::free(bits);
        // Those still out are of the former size, and no longer count.
        ++m_generation;
        m_inUse = 0;
        m_size = size;
        // The scaler writes whole blocks of pixels, past the end of a row.
        m_stride = (qsizetype(size.width()) * 4 + 64 + 63) & ~qsizetype(63);
    }
    uchar* bits = nullptr;
    if (!m_free.empty()) {
        bits = m_free.back();
        m_free.pop_back();
    } else if (m_inUse < bound) {
        bits = static_cast<uchar*>(std::aligned_alloc(64, size_t(m_stride * size.height())));
    }
    if (!bits)
        return {};
    ++m_inUse;
    auto* lease = new Lease{bits, shared_from_this(), m_generation};
    return {bits, size.width(), size.height(), m_stride, QImage::Format_RGB32, &ImagePool::giveBack, lease};
}

void ImagePool::forgetOwner()
{
    const std::scoped_lock lock(m_mutex);
    m_returned = {};
}

void ImagePool::giveBack(void* info)
{
    // Declared first, so that the pool, which it may hold last, goes after the lock.
    const std::unique_ptr<Lease> lease(static_cast<Lease*>(info));
    ImagePool& pool = *lease->pool;
    const std::scoped_lock lock(pool.m_mutex);
    if (lease->generation != pool.m_generation) {
        std::free(lease->bits);
        return;
    }
    pool.m_free.push_back(lease->bits);
    --pool.m_inUse;
    if (pool.m_returned)
        pool.m_returned();
}

} // namespace pavilo::media
