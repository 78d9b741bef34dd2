// Memory for large arrays that are filled whole at once, like the food table's cells: a block of a
// megabyte or more is asked of the kernel in whole huge pages, which it backs with one 2 MB page
// where it can. On the virtual machines the program runs on, faulting the same block in 4 KB page
// by 4 KB page took longer than reading the whole table.
#pragma once

#include <cstddef>
#include <memory>

namespace HugePages {

// Whether a block of `bytes` is worth a huge page: from half of one.
bool suits(std::size_t bytes);
// A block of at least `bytes`, aligned to a huge page; throws std::bad_alloc when there is none.
void* allocate(std::size_t bytes);
void release(void* block);

} // namespace HugePages

template <typename T> struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() = default;
    template <typename U> HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        if (!HugePages::suits(n * sizeof(T)))
            return std::allocator<T>().allocate(n);
        return static_cast<T*>(HugePages::allocate(n * sizeof(T)));
    }

    void deallocate(T* block, std::size_t n)
    {
        if (!HugePages::suits(n * sizeof(T)))
            std::allocator<T>().deallocate(block, n);
        else
            HugePages::release(block);
    }

    template <typename U> bool operator==(const HugePageAllocator<U>&) const noexcept { return true; }
};
