#include "Footprint.h"

#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>

// Null unless a sanitizer has replaced the allocator.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace pavilo::test {
namespace {

int entriesOf(const char* folder)
{
    return int(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Qt's thread pools start threads as work comes and end them when idle, up to a bound of their own, so how many
// there are says more about timing than about a leak.
int threadsOutsidePools()
{
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        count += name != "Thread (pooled)";
    }
    return count;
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
    return {entriesOf("/proc/self/fd"), threadsOutsidePools(), qint64(heapBytes() / 1024)};
}

} // namespace pavilo::test
