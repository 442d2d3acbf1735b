#include "platform/image_memory.h"

#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tavrino::platform {

void ImageMemoryDeleter::operator()(std::uint8_t* bits) const {
    std::free(bits);
}

ImageMemory AllocateImageMemory(std::size_t bytes) {
    if (bytes == 0) {
        return nullptr;
    }
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    if (bytes >= kHugePage) {
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void* block = nullptr;
        if (posix_memalign(&block, kHugePage, rounded) != 0) {
            return nullptr;
        }
        // Only advice: where huge pages are off, the block works as any other.
        madvise(block, rounded, MADV_HUGEPAGE);
        std::memset(block, 0, bytes);
        return ImageMemory(static_cast<std::uint8_t*>(block));
    }
#endif
    // calloc hands a block this large (above malloc's threshold, 128 KB at first) straight from
    // the system, zero and not yet touched: its pages are handed over only where the image is
    // drawn or read. A smaller or reused block it clears itself.
    return ImageMemory(static_cast<std::uint8_t*>(std::calloc(bytes, 1)));
}

}  // namespace tavrino::platform
