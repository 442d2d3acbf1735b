#pragma once

// The table tavrino-path prints with --sun-hours: each path's hours of direct sun.

#include <cstddef>
#include <cstdio>

#include "cli/run.h"
#include "cli/time_local.h"
#include "sky/direct_sun.h"

namespace tavrino::cli {

inline constexpr char kSunHoursHeader[] =
    "path,date,direct_sun_minutes,intervals,first_sun_ut,last_sun_ut\n";
// With a time zone (--tz), each local time follows its Universal Time.
inline constexpr char kSunHoursHeaderLocal[] =
    "path,date,direct_sun_minutes,intervals,first_sun_ut,first_sun_local,last_sun_ut,"
    "last_sun_local\n";

// Writes one line into out, which must have room for kMaxSunHoursLine characters, and returns
// its end. path counts from 1; dayStart (days elapsed) gives the date as in the events table.
// The minutes with one decimal; the first span's beginning and the last one's end as time_ut
// (with local, each followed by its local time); a day without direct sun has 0.0, 0 and empty
// times. A span cut at the day's start or end begins or ends there.
inline constexpr std::size_t kMaxSunHoursLine = 200;
char* WriteSunHoursLine(char* out, int path, double dayStart, const sky::DirectSun& sun,
                        LocalTimeWriter* local = nullptr);

// The line of a date the --tz zone skipped (PathDay::exists): the date as given (its 00:00 UT,
// days elapsed) and every other field empty. local: the table has the local columns.
char* WriteSkippedDayLine(char* out, int path, double utMidnight, bool local);

// The table of every path's Run::directSun. Zero when the whole table was written, else the
// errno of the failure.
int PrintSunHours(const Run& run, std::FILE* out);

}  // namespace tavrino::cli
