#include "cli/sun_hours_table.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "cli/events_table.h"
#include "cli/print.h"
#include "cli/time_ut.h"
#include "platform/work_split.h"

namespace tavrino::cli {
namespace {

constexpr sky::DayCount kElapsed = sky::DayCount::Elapsed;
// A day's direct sun over a skyline takes 125 us to find: two threads take 0.60-0.88x the
// time of one for 2 and 4 paths, 0.56-0.62x for 8 (BM_SplitDirectSunDays, two runs). Split
// from 4 paths on, as the events are.
constexpr std::size_t kMinPathsToSplit = 4;

// A moment as time_ut, and with local its local time after it.
char* WriteMoment(char* out, double days, LocalTimeWriter* local) {
    out = WriteTimeUt(days, kElapsed, out);
    *out++ = ',';
    if (local != nullptr) {
        out = local->write(days, out);
        *out++ = ',';
    }
    return out;
}

}  // namespace

char* WriteSunHoursLine(char* out, int path, double dayStart, const sky::DirectSun& sun,
                        LocalTimeWriter* local) {
    out = std::to_chars(out, out + 16, path).ptr;
    *out++ = ',';
    out = WriteDayDate(out, dayStart, kElapsed, local);
    *out++ = ',';
    // One decimal, rounded half away from zero, as a person reads a tenth of a minute.
    const long tenths = std::lround(sun.minutes() * 10);
    out = std::to_chars(out, out + 16, tenths / 10).ptr;
    *out++ = '.';
    *out++ = static_cast<char>('0' + tenths % 10);
    *out++ = ',';
    out = std::to_chars(out, out + 16, sun.intervals.size()).ptr;
    *out++ = ',';
    if (sun.intervals.empty()) {
        const char* empty = local != nullptr ? ",,," : ",";
        while (*empty != '\0') {
            *out++ = *empty++;
        }
    } else {
        out = WriteMoment(out, sun.intervals.front().from, local);
        out = WriteMoment(out, sun.intervals.back().to, local) - 1;  // no comma after the last
    }
    *out++ = '\n';
    return out;
}

char* WriteSkippedDayLine(char* out, int path, double utMidnight, bool local) {
    out = std::to_chars(out, out + 16, path).ptr;
    *out++ = ',';
    out = WriteDayDate(out, utMidnight, kElapsed, nullptr);
    for (const char* empty = local ? ",,,,,,\n" : ",,,,\n"; *empty != '\0'; ++empty) {
        *out++ = *empty;
    }
    return out;
}

int PrintSunHours(const Run& run, std::FILE* out) {
    const std::optional<LocalTimeWriter> local = run.localTime(kElapsed);
    // The paths in two halves, as the events: each with a writer of local time of its own,
    // written in order.
    std::array<std::string, 2> texts;
    texts[0] = local ? kSunHoursHeaderLocal : kSunHoursHeader;
    platform::SplitInTwo(
        run.size(), kMinPathsToSplit, [&](int part, std::size_t begin, std::size_t end) {
            std::optional<LocalTimeWriter> own = local;
            LocalTimeWriter* writer = own ? &*own : nullptr;
            std::string& text = texts[static_cast<std::size_t>(part)];
            for (std::size_t i = begin; i < end; ++i) {
                const PathDay& day = run.paths()[i].day;
                char line[kMaxSunHoursLine];
                const char* lineEnd = day.exists()
                                          ? WriteSunHoursLine(line, static_cast<int>(i) + 1,
                                                              day.start, run.directSun(i), writer)
                                          : WriteSkippedDayLine(line, static_cast<int>(i) + 1,
                                                                day.utMidnight, writer != nullptr);
                text.append(line, static_cast<std::size_t>(lineEnd - line));
            }
        });
    return WriteInOrder(texts, out);
}

}  // namespace tavrino::cli
