#include "cli/table_output.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/csv_table.h"
#include "cli/events_table.h"
#include "cli/print.h"
#include "cli/time_local.h"
#include "platform/work_split.h"
#include "sky/calendar.h"
#include "sky/events.h"

namespace tavrino::cli {
namespace {

// The table is made a block of lines at a time, each block's two halves on two threads and
// written in order: the memory stays that of one block however long the path. 8192 lines are
// under a megabyte of text, and the largest path takes 13 blocks.
constexpr std::size_t kTableBlock = 8192;
// From about this many lines a second thread saves more than it costs (drawing_bench's
// BM_SplitTableLines: two threads take 1.01x the time of one at 1000 lines, 0.9x at 2000).
constexpr std::size_t kMinLinesToSplit = 2000;

// One thread's share of a block: a sun and a writer of local time of its own (both keep
// caches), and the text of its lines.
struct TableShare {
    explicit TableShare(const std::optional<LocalTimeWriter>& zone)
        : local(zone), text(new char[kTableBlock * kMaxCsvLine]) {}

    void format(int pathNumber, const std::vector<double>& times, std::size_t first,
                std::size_t end, sky::DayCount count) {
        char* out = text.get();
        for (std::size_t k = first; k < end; ++k) {
            out = WriteCsvLine(out, pathNumber, static_cast<int>(k), times[k], sun(times[k]), count,
                               local ? &*local : nullptr);
        }
        used = static_cast<std::size_t>(out - text.get());
    }

    sky::SunAtMoment sun;
    std::optional<LocalTimeWriter> local;
    std::unique_ptr<char[]> text;
    std::size_t used = 0;
};

constexpr sky::DayCount kElapsed = sky::DayCount::Elapsed;
// A day's events take 76 us to find and a second thread 50-56 us to start and join: two
// threads take 0.84-0.97x the time of one for 2 paths, 0.64-0.90x for 4 and 0.57x for 8
// (BM_SplitEventDays). Split from 4 paths on, where the gain stands out of the noise.
constexpr std::size_t kMinEventPathsToSplit = 4;

// The lines of path i's day of events.
void AppendEvents(std::string& text, const Run& run, std::size_t i,
                  std::optional<LocalTimeWriter>& local) {
    const PathDay& day = run.paths()[i].day;
    if (!day.exists()) {
        return;  // a date the zone skipped has no events (TellSkippedDays)
    }
    const std::vector<sky::SunEvent> events =
        sky::FindSunEvents(run.geometricSun(i, kElapsed), day.start, day.end, run.eventSearch());
    for (const sky::SunEvent& event : events) {
        char line[kMaxEventLine];
        const char* end = WriteEventLine(line, static_cast<int>(i) + 1, day.start, event, kElapsed,
                                         local ? &*local : nullptr);
        text.append(line, static_cast<std::size_t>(end - line));
    }
}

}  // namespace

int PrintTable(const Run& run, std::FILE* out) {
    const sky::DayCount count = run.dayCount();
    std::optional<LocalTimeWriter> local = run.localTime(count);
    CsvTable table(out, count, local ? &*local : nullptr);
    table.header();
    std::array<TableShare, 2> shares{TableShare(local), TableShare(local)};
    for (std::size_t i = 0; i < run.size() && table.errorNumber() == 0; ++i) {
        const int pathNumber = static_cast<int>(i) + 1;
        for (TableShare& share : shares) {
            share.sun = run.pathSun(i);
        }
        const std::vector<double> times = drawing::StepTimesOf(run.paths()[i].path);
        for (std::size_t first = 0; first < times.size() && table.errorNumber() == 0;
             first += kTableBlock) {
            const std::size_t lines = std::min(kTableBlock, times.size() - first);
            shares[1].used = 0;
            platform::SplitInTwo(lines, kMinLinesToSplit,
                                 [&](int part, std::size_t begin, std::size_t end) {
                                     shares[static_cast<std::size_t>(part)].format(
                                         pathNumber, times, first + begin, first + end, count);
                                 });
            for (const TableShare& share : shares) {
                table.text(share.text.get(), share.used);
            }
        }
    }
    table.finish();
    return table.errorNumber();
}

int PrintEvents(const Run& run, std::FILE* out) {
    const std::optional<LocalTimeWriter> local = run.localTime(kElapsed);
    // The paths in two halves, each with a writer of local time of its own, written in order.
    std::array<std::string, 2> texts;
    texts[0] = local ? kEventsHeaderLocal : kEventsHeader;
    platform::SplitInTwo(run.size(), kMinEventPathsToSplit,
                         [&](int part, std::size_t begin, std::size_t end) {
                             std::optional<LocalTimeWriter> own = local;
                             std::string& text = texts[static_cast<std::size_t>(part)];
                             for (std::size_t i = begin; i < end; ++i) {
                                 AppendEvents(text, run, i, own);
                             }
                         });
    return WriteInOrder(texts, out);
}

}  // namespace tavrino::cli
