#pragma once

#include <QImage>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace pavilo::media {

/// The memory of images of one size, reused. An image gives its buffer back when its last copy goes, on whatever
/// thread that is, so the pool lives on while any image does. Images of a former size are freed as they come back.
class ImagePool : public std::enable_shared_from_this<ImagePool> {
public:
    /// One image being scaled, one on its way, and one or two drawn: the software renderer lets go of the texture of a
    /// replaced picture only when it draws the next frame.
    static constexpr int bound = 4;

    /// \a returned is called, on any thread, when a buffer is free again.
    explicit ImagePool(std::function<void()> returned);
    ~ImagePool();
    Q_DISABLE_COPY_MOVE(ImagePool)

    /// An image whose pixels are still to be written; null while \a bound of them are in use.
    QImage take(QSize size);
    /// Calls nothing any more when a buffer comes back.
    void forgetOwner();

private:
    struct Lease;
    static void giveBack(void* info);

    std::mutex m_mutex;
    std::function<void()> m_returned;
    std::vector<uchar*> m_free;
    int m_inUse = 0;
    unsigned m_generation = 0; ///< counts changes of size
    QSize m_size;
    qsizetype m_stride = 0;
};

} // namespace pavilo::media
