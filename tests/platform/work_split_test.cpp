#include "platform/work_split.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/threads_variable.h"

namespace tavrino::platform {
namespace {

using testing::ThreadsVariable;

TEST(WorkThreads, TheVariableForcesOneOrTwo) {
    {
        const ThreadsVariable one("1");
        EXPECT_EQ(WorkThreads(), 1);
        EXPECT_FALSE(WorthSplitting(1000000, 10));
    }
    {
        const ThreadsVariable two("2");
        EXPECT_EQ(WorkThreads(), 2);
        EXPECT_TRUE(WorthSplitting(10, 10));
        EXPECT_FALSE(WorthSplitting(9, 10)) << "below the threshold";
        EXPECT_FALSE(WorthSplitting(1, 0)) << "one item has no halves";
    }
    // Anything else leaves it to the processors: never more than two.
    for (const char* other : {static_cast<const char*>(nullptr), "", "0", "3", "one", " 1"}) {
        const ThreadsVariable variable(other);
        const int threads = WorkThreads();
        EXPECT_TRUE(threads == 1 || threads == 2) << (other ? other : "(unset)") << ": " << threads;
    }
}

// Every index is handed over once, to one part, whether split or not; split, the second part
// runs on another thread.
TEST(SplitInTwo, HandsEveryIndexOverOnce) {
    for (const char* threads : {"1", "2"}) {
        const ThreadsVariable variable(threads);
        for (const std::size_t count : {0u, 1u, 2u, 7u, 1000u}) {
            std::vector<int> seen(count, 0);
            std::thread::id partThread[2];
            std::atomic<int> parts = 0;
            SplitInTwo(count, 2, [&](int part, std::size_t begin, std::size_t end) {
                partThread[part] = std::this_thread::get_id();
                ++parts;  // both parts may count at once; read after SplitInTwo has joined them
                for (std::size_t i = begin; i < end; ++i) {
                    ++seen[i];
                }
            });
            EXPECT_EQ(seen, std::vector<int>(count, 1)) << threads << " threads, " << count;
            const bool split = threads[0] == '2' && count >= 2;
            EXPECT_EQ(parts, split ? 2 : 1) << threads << " threads, " << count;
            EXPECT_EQ(partThread[0], std::this_thread::get_id());
            if (split) {
                EXPECT_NE(partThread[1], std::this_thread::get_id());
            }
        }
    }
}

TEST(RunBoth, RethrowsWhatEitherPartThrewOnceBothEnded) {
    for (const bool split : {false, true}) {
        std::atomic<int> ended{0};
        const auto fine = [&ended] { ++ended; };
        const auto fails = [] { throw std::runtime_error("part failed"); };
        EXPECT_THROW(RunBoth(split, fine, fails), std::runtime_error) << split;
        EXPECT_EQ(ended, 1) << split;
        ended = 0;
        EXPECT_THROW(RunBoth(split, fails, fine), std::runtime_error) << split;
        // Split, the other part runs all the same; in turn it never starts.
        EXPECT_EQ(ended, split ? 1 : 0) << split;
    }
}

}  // namespace
}  // namespace tavrino::platform
