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

}  // namespace tavrino::platform
