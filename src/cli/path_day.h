#pragma once

// The day a path stands for in the day-based outputs (--events, --sun-hours): its date from
// 00:00 to 24:00 UT, or with --tz its local calendar day, in the days elapsed since
// 2000-01-01 12:00 UT.

#include <cstddef>
#include <optional>

#include "cli/checked_paths.h"
#include "cli/time_local.h"

namespace tavrino::cli {

// From start (included) to end (not included), days elapsed: 23 or 25 hours on a change of
// daylight saving time.
struct PathDay {
    double start = 0;
    double end = 0;
};

// The days are the elapsed ones, the instants themselves, so that a day never straddles the
// place where the program's count of days leaves the Gregorian calendar. local, when given,
// writes in the --tz zone on that count (LocalTimeOf with DayCount::Elapsed).
PathDay DayOfPath(const PathOptions& options, const CheckedPaths& checked, std::size_t i,
                  LocalTimeWriter* local);

// The writer of local times in the --tz zone, for day numbers of count; none without --tz.
std::optional<LocalTimeWriter> LocalTimeOf(const CheckedPaths& checked, sky::DayCount count);

}  // namespace tavrino::cli
