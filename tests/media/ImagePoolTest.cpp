#include "media/ImagePool.h"

#include <gtest/gtest.h>

namespace pavilo::test {
namespace {

using media::ImagePool;

TEST(ImagePool, LendsNoMoreThanItsBoundThoughTheSizeGoesAndComesBack)
{
    int returned = 0;
    auto pool = std::make_shared<ImagePool>([&returned] { ++returned; });
    const QSize size(65, 48);
    std::vector<QImage> former{pool->take(size), pool->take(size), pool->take(size)};
    // The window is turned and back while those are still drawn.
    pool->take(size.transposed());
    std::vector<QImage> images;
    for (QImage image = pool->take(size); !image.isNull(); image = pool->take(size)) {
        image.fill(Qt::red);
        images.push_back(image);
    }
    EXPECT_EQ(images.size(), size_t(ImagePool::bound));

    former.clear();
    EXPECT_TRUE(pool->take(size).isNull());
    const int before = returned;
    images.pop_back();
    EXPECT_EQ(returned, before + 1);
    EXPECT_FALSE(pool->take(size).isNull());

    // The images keep their memory after the pool's owner has gone.
    const std::weak_ptr<ImagePool> left = std::exchange(pool, nullptr);
    EXPECT_FALSE(left.expired());
    EXPECT_EQ(images.back().pixel(64, 47), QColor(Qt::red).rgb());
    images.clear();
    EXPECT_TRUE(left.expired());
}

} // namespace
} // namespace pavilo::test
