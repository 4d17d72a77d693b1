#include "Footprint.h"

#include <filesystem>
#include <malloc.h>

// Null unless a sanitizer has replaced the allocator.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace pavilo::test {
namespace {

int entriesOf(const char* folder)
{
    return int(std::distance(std::filesystem::directory_iterator(folder), {}));
}

size_t heapBytes()
{
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

} // namespace

Footprint Footprint::now()
{
    return {entriesOf("/proc/self/fd"), entriesOf("/proc/self/task"), qint64(heapBytes() / 1024)};
}

} // namespace pavilo::test
