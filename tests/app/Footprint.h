#pragma once

#include <QtGlobal>

namespace pavilo::test {

/// What this process holds, the servers inside it included.
struct Footprint {
    static Footprint now();

    int descriptors = 0; ///< Sockets, files and pipes.
    int threads = 0;     ///< Outside Qt's thread pools.
    qint64 heapKiB = 0;  ///< In use. The resident size would tell more about the allocator than about us.
};

} // namespace pavilo::test
