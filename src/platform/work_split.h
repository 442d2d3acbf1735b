#pragma once

// Work shared between two cores where the result is the same bytes whichever thread does which
// part: positions per step, rows of an image, lines of a table. Two threads at the most: the
// program's heaviest work is a few tens of milliseconds, and the machines it runs on have two
// cores or more.

#include <cstddef>
#include <functional>

namespace tavrino::platform {

// The environment variable that sets how many threads such work may use: "1" keeps everything
// on one thread, "2" asks for two even where the process may use only one processor. Without it
// (or with any other value), two when the process may run on more than one processor.
inline constexpr char kThreadsVariable[] = "TAVRINO_THREADS";

// 1 or 2, as kThreadsVariable and the processors this process may use decide; read afresh on
// every call.
int WorkThreads();

// Whether work of count items, worth two threads from minToSplit items on, is to be split.
bool WorthSplitting(std::size_t count, std::size_t minToSplit);

// Runs first on this thread and second on a thread of its own, both finished when this returns;
// with split false, or when no thread can be had, first and then second on this thread. The two
// must not share anything they change. An exception from either is rethrown here once both have
// ended (the first one's when both threw).
void RunBoth(bool split, const std::function<void()>& first, const std::function<void()>& second);

// Calls work(part, begin, end) over the indices 0 to count: split (WorthSplitting), as the two
// parts 0 (the first half, here) and 1 (the rest, on a second thread); otherwise as the one part
// 0 over them all.
void SplitInTwo(std::size_t count, std::size_t minToSplit,
                const std::function<void(int part, std::size_t begin, std::size_t end)>& work);

}  // namespace tavrino::platform
