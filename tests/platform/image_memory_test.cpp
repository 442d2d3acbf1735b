// Large blocks: kept and handed out again while a LargeBlockReuse lives, so that the passes of a
// photo's tracing share memory; and memory for a kept image is clear whichever block it comes
// from.

#include "platform/image_memory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/large_vector.h"

namespace tavrino::platform {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// Blocks are kept only where they are asked for in huge pages (Linux); elsewhere each is the C
// library's own.
#if defined(__linux__)
#define SKIP_WITHOUT_KEPT_BLOCKS() static_cast<void>(0)
#else
#define SKIP_WITHOUT_KEPT_BLOCKS() GTEST_SKIP() << "no blocks are kept on this system"
#endif

TEST(LargeBlockReuse, AGivenBackBlockServesTheNextThatFitsUntilTheLastScopeEnds) {
    SKIP_WITHOUT_KEPT_BLOCKS();
    const LargeBlockReuse outer;
    void* first = nullptr;
    {
        const LargeBlockReuse inner;
        first = AllocateLargeBlock(4 * kMiB);
        ASSERT_NE(first, nullptr);
        FreeLargeBlock(first, 4 * kMiB);
        void* again = AllocateLargeBlock(3 * kMiB);  // fits in the block given back
        EXPECT_EQ(again, first);
        void* larger = AllocateLargeBlock(5 * kMiB);  // does not
        EXPECT_NE(larger, first);
        FreeLargeBlock(larger, 5 * kMiB);
        FreeLargeBlock(again, 3 * kMiB);
    }
    // The outer scope still lives: what was given back is still kept, the smallest that fits
    // handed out first.
    void* kept = AllocateLargeBlock(4 * kMiB);
    EXPECT_EQ(kept, first);
    FreeLargeBlock(kept, 4 * kMiB);
}

// A kept block holds what its last user wrote; an image's memory must be clear all the same.
TEST(LargeBlockReuse, ImageMemoryIsClearEvenFromAKeptBlock) {
    SKIP_WITHOUT_KEPT_BLOCKS();
    const LargeBlockReuse reuse;
    void* used = AllocateLargeBlock(6 * kMiB);
    ASSERT_NE(used, nullptr);
    std::memset(used, 0xAB, 6 * kMiB);
    FreeLargeBlock(used, 6 * kMiB);
    const ImageMemory image = AllocateImageMemory(6 * kMiB);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(static_cast<void*>(image.get()), used);
    EXPECT_TRUE(
        std::all_of(image.get(), image.get() + 6 * kMiB, [](std::uint8_t b) { return b == 0; }));
}

// A large vector is a vector: filled, grown and given a value it keeps what it holds, and its
// block goes back to be kept like any other.
TEST(LargeVector, HoldsWhatItIsGivenAcrossAGrowth) {
    SKIP_WITHOUT_KEPT_BLOCKS();
    const LargeBlockReuse reuse;
    LargeVector<std::uint16_t> v;
    v.assign(3 * kMiB, 7);
    v.resize(4 * kMiB, 9);
    EXPECT_EQ(v.front(), 7);
    EXPECT_EQ(v[3 * kMiB - 1], 7);
    EXPECT_EQ(v[3 * kMiB], 9);
    EXPECT_EQ(v.back(), 9);
    const void* block = v.data();
    v = LargeVector<std::uint16_t>();
    void* next = AllocateLargeBlock(8 * kMiB);
    EXPECT_EQ(next, block);
    FreeLargeBlock(next, 8 * kMiB);
}

}  // namespace
}  // namespace tavrino::platform
