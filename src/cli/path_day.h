#pragma once

// The day a path stands for in the day-based outputs (--events, --sun-hours): its date from
// 00:00 to 24:00 UT, or with --tz its local calendar day, in the days elapsed since
// 2000-01-01 12:00 UT.

#include <cstddef>
#include <cstdio>
#include <optional>

#include "cli/checked_paths.h"
#include "cli/time_local.h"

namespace tavrino::cli {

// From start (included) to end (not included), days elapsed: 23 or 25 hours on a change of
// daylight saving time.
struct PathDay {
    double start = 0;
    double end = 0;
    double utMidnight = 0;  // the date's 00:00 UT: the date as given, whatever the zone
    // False for a date the --tz zone's clocks skipped (Pacific/Apia's 2011-12-30): its local
    // day is empty, and the day-based outputs say so rather than take a neighbouring day's.
    bool exists() const { return end > start; }
};

// The days are the elapsed ones, the instants themselves, so that a day never straddles the
// place where the program's count of days leaves the Gregorian calendar. local, when given,
// writes in the --tz zone on that count (LocalTimeOf with DayCount::Elapsed).
PathDay DayOfPath(const PathOptions& options, const CheckedPaths& checked, std::size_t i,
                  LocalTimeWriter* local);

// One line on err for every path whose date the --tz zone skipped: "path 2: 2011-12-30 does
// not exist in Pacific/Apia: its clocks skipped that day". The outputs still run; the hours of
// sun give that date an empty row, the events none.
void TellSkippedDays(const PathOptions& options, const CheckedPaths& checked, std::FILE* err);

// The writer of local times in the --tz zone, for day numbers of count; none without --tz.
std::optional<LocalTimeWriter> LocalTimeOf(const CheckedPaths& checked, sky::DayCount count);

}  // namespace tavrino::cli
