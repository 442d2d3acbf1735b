#pragma once

// A vector for the large scratch arrays of a photo's tracing (a cell or two per pixel, tens of
// megabytes): its block is asked for in huge pages (AllocateLargeBlock), which spares the kernel
// a page fault every 4 KB as the array is first filled. Its elements are left unset where no
// value is given (LargeVector<char>(n), resize(n)), so that the array is first touched where it
// is filled, and by the thread that fills that part; assign(n, value) sets them all.

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

#include "platform/image_memory.h"

namespace tavrino::platform {

template <class T>
struct LargeBlockAllocator {
    using value_type = T;
    LargeBlockAllocator() = default;
    template <class U>
    explicit LargeBlockAllocator(const LargeBlockAllocator<U>& /*other*/) {}
    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        void* block = AllocateLargeBlock(n == 0 ? 1 : n * sizeof(T));
        if (!block) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(block);
    }
    void deallocate(T* block, std::size_t n) { FreeLargeBlock(block, n == 0 ? 1 : n * sizeof(T)); }
    // Elements made without a value are default-initialised: left unset.
    template <class U>
    void construct(U* element) noexcept {
        ::new (static_cast<void*>(element)) U;
    }
    template <class U, class... Args>
    void construct(U* element, Args&&... args) {
        ::new (static_cast<void*>(element)) U(std::forward<Args>(args)...);
    }
    template <class U>
    bool operator==(const LargeBlockAllocator<U>& /*other*/) const {
        return true;
    }
};

template <class T>
using LargeVector = std::vector<T, LargeBlockAllocator<T>>;

}  // namespace tavrino::platform
