#pragma once

// Memory for a kept image: one block, allocated without throwing. A large block is asked for in
// huge pages where the system has them: a 6000 x 3000 image is 18 MB, and touching it page by
// 4 KB page for the first time costs more than drawing a whole year's path on it.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tavrino::platform {

struct ImageMemoryDeleter {
    void operator()(std::uint8_t* bits) const;
};
using ImageMemory = std::unique_ptr<std::uint8_t, ImageMemoryDeleter>;

// Every byte 0; null when the memory cannot be had.
ImageMemory AllocateImageMemory(std::size_t bytes);

// A block of at least bytes, its contents undefined, asked for in huge pages from 2 MB on; to be
// given back with FreeLargeBlock. Null when the memory cannot be had (or bytes is 0).
void* AllocateLargeBlock(std::size_t bytes);

// Gives back a block of AllocateLargeBlock, of the bytes it was asked for.
void FreeLargeBlock(void* block, std::size_t bytes);

// Has the system hand over the pages of a block of AllocateLargeBlock of bytes, ready to be
// written, leaving what it holds as it is: on a second thread, the kernel's clearing of the pages
// is then done beside the work that fills them. Where the system cannot, nothing.
void PrefaultLargeBlock(void* block, std::size_t bytes);

// While one lives, the large blocks given back are kept and handed out again for a block that
// fits, rather than given back to the system and new memory asked for: memory the process has
// not yet touched costs the kernel a cleared page at first touch, and the passes of a photo's
// tracing each want arrays of the same few sizes, one after the other. What is kept is given
// back when the last one ends.
class LargeBlockReuse {
public:
    LargeBlockReuse();
    ~LargeBlockReuse();
    LargeBlockReuse(const LargeBlockReuse&) = delete;
    LargeBlockReuse& operator=(const LargeBlockReuse&) = delete;
};

}  // namespace tavrino::platform
