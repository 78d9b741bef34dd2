#include "foodbase/HugePageAllocator.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace {

constexpr std::size_t kHugePage = 2 * 1024 * 1024;

std::size_t roundedUp(std::size_t bytes)
{
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

} // namespace

namespace HugePages {

bool suits(std::size_t bytes)
{
    return bytes >= kHugePage / 2;
}

void* allocate(std::size_t bytes)
{
    const std::size_t size = roundedUp(bytes);
    void* block = std::aligned_alloc(kHugePage, size);
    if (!block)
        throw std::bad_alloc();
    // Only advice: where the kernel keeps huge pages for those who ask, it gives one here.
    madvise(block, size, MADV_HUGEPAGE);
    return block;
}

void release(void* block)
{
    std::free(block);
}

} // namespace HugePages
