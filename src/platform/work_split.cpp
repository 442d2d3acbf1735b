/*
 * Runs work in one or two parts, the second on a worker thread while the caller does the first.
 * The thread count comes from an environment variable or else the processors allowed, and small
 * work stays whole. Both parts have ended before an exception from either reaches the caller.
 */
#include "platform/work_split.h"

#include <sched.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <system_error>
#include <thread>

namespace tavrino::platform {
namespace {

// The processors this process may run on (taskset, a container's limit), which the count of
// the machine's processors does not tell.
int AllowedProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) {
        // This may be 0 when the count is unknown; WorkThreads then answers 1.
        return static_cast<int>(std::thread::hardware_concurrency());
    }
    return CPU_COUNT(&set);
}

}  // namespace

int WorkThreads() {
    if (const char* asked = std::getenv(kThreadsVariable)) {
        if (std::strcmp(asked, "1") == 0) {
            return 1;
        }
        if (std::strcmp(asked, "2") == 0) {
            return 2;
        }
    }
    return AllowedProcessors() > 1 ? 2 : 1;
}

bool WorthSplitting(std::size_t count, std::size_t minToSplit) {
    return count >= minToSplit && count >= 2 && WorkThreads() > 1;
}

void RunBoth(bool split, const std::function<void()>& first, const std::function<void()>& second) {
    std::exception_ptr secondError;
    std::thread worker;
    if (split) {
        try {
            // The worker refers to this call's locals, so it must be joined before the function
            // returns.
            worker = std::thread([&second, &secondError] {
                try {
                    second();
                } catch (...) {
                    secondError = std::current_exception();
                }
            });
        } catch (const std::system_error&) {
            // No thread to be had (a process at its limit): the same work, one part after the
            // other.
        }
    }
    std::exception_ptr firstError;
    // An exception is held back here, since destroying a thread not yet joined would end the
    // program.
    try {
        first();
    } catch (...) {
        firstError = std::current_exception();
    }
    if (worker.joinable()) {
        worker.join();
    } else if (!firstError) {
        // Without a worker, the second part is skipped once the first has failed.
        second();
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
    if (secondError) {
        std::rethrow_exception(secondError);
    }
}

void SplitInTwo(std::size_t count, std::size_t minToSplit,
                const std::function<void(int part, std::size_t begin, std::size_t end)>& work) {
    if (!WorthSplitting(count, minToSplit)) {
        work(0, 0, count);
        return;
    }
    // An odd count leaves the extra item to part 1: 5 gives 0..1 and 2..4.
    const std::size_t middle = count / 2;
    RunBoth(
        true, [&] { work(0, 0, middle); }, [&] { work(1, middle, count); });
}

}  // namespace tavrino::platform
