#include "platform/image_memory.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tavrino::platform {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// The blocks kept while a LargeBlockReuse lives: huge-page blocks only, each with its size
// rounded to whole huge pages.
struct KeptBlock {
    void* block;
    std::size_t bytes;
};

struct Reuse {
    std::mutex mutex;
    int scopes = 0;
    std::vector<KeptBlock> kept;
};

Reuse& TheReuse() {
    static Reuse reuse;
    return reuse;
}

[[maybe_unused]] std::size_t Rounded(std::size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

// The smallest kept block that holds bytes, taken out of the kept ones; null when none does.
[[maybe_unused]] void* TakeKept(std::size_t bytes) {
    Reuse& reuse = TheReuse();
    const std::lock_guard<std::mutex> lock(reuse.mutex);
    auto best = reuse.kept.end();
    for (auto it = reuse.kept.begin(); it != reuse.kept.end(); ++it) {
        if (it->bytes >= bytes && (best == reuse.kept.end() || it->bytes < best->bytes)) {
            best = it;
        }
    }
    if (best == reuse.kept.end()) {
        return nullptr;
    }
    void* block = best->block;
    reuse.kept.erase(best);
    return block;
}

}  // namespace

LargeBlockReuse::LargeBlockReuse() {
    Reuse& reuse = TheReuse();
    const std::lock_guard<std::mutex> lock(reuse.mutex);
    ++reuse.scopes;
}

LargeBlockReuse::~LargeBlockReuse() {
    std::vector<KeptBlock> kept;
    {
        Reuse& reuse = TheReuse();
        const std::lock_guard<std::mutex> lock(reuse.mutex);
        if (--reuse.scopes == 0) {
            kept.swap(reuse.kept);
        }
    }
    for (const KeptBlock& k : kept) {
        std::free(k.block);
    }
}

void ImageMemoryDeleter::operator()(std::uint8_t* bits) const {
    std::free(bits);
}

void* AllocateLargeBlock(std::size_t bytes) {
    if (bytes == 0) {
        return nullptr;
    }
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= kHugePage) {
        if (void* kept = TakeKept(bytes)) {
            return kept;
        }
        const std::size_t rounded = Rounded(bytes);
        void* block = nullptr;
        if (posix_memalign(&block, kHugePage, rounded) != 0) {
            return nullptr;
        }
        // Only advice: where huge pages are off, the block works as any other.
        madvise(block, rounded, MADV_HUGEPAGE);
        return block;
    }
#endif
    return std::malloc(bytes);
}

void FreeLargeBlock(void* block, std::size_t bytes) {
    if (!block) {
        return;
    }
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= kHugePage) {
        Reuse& reuse = TheReuse();
        const std::lock_guard<std::mutex> lock(reuse.mutex);
        if (reuse.scopes > 0) {
            reuse.kept.push_back({block, Rounded(bytes)});
            return;
        }
    }
#endif
    std::free(block);
}

void PrefaultLargeBlock(void* block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (bytes >= kHugePage) {
        // The block begins on a huge page (AllocateLargeBlock) and its last one is whole.
        madvise(block, Rounded(bytes), MADV_POPULATE_WRITE);
    }
#else
    (void)block;
    (void)bytes;
#endif
}

ImageMemory AllocateImageMemory(std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= kHugePage) {
        void* block = AllocateLargeBlock(bytes);
        if (block) {
            std::memset(block, 0, bytes);
        }
        return ImageMemory(static_cast<std::uint8_t*>(block));
    }
#endif
    if (bytes == 0) {
        return nullptr;
    }
    // calloc hands a block this large (above malloc's threshold, 128 KB at first) straight from
    // the system, zero and not yet touched: its pages are handed over only where the image is
    // drawn or read. A smaller or reused block it clears itself.
    return ImageMemory(static_cast<std::uint8_t*>(std::calloc(bytes, 1)));
}

}  // namespace tavrino::platform
