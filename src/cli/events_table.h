#pragma once

// The table tavrino-path prints with --events: the day's events of each path.

#include <cstddef>
#include <vector>

#include "cli/time_local.h"
#include "sky/calendar.h"
#include "sky/events.h"

namespace tavrino::cli {

inline constexpr char kEventsHeader[] = "path,date,event,time_ut,azimuth_deg,altitude_deg\n";
// With a time zone (--tz), the local time follows the Universal Time.
inline constexpr char kEventsHeaderLocal[] =
    "path,date,event,time_ut,time_local,azimuth_deg,altitude_deg\n";

// Writes one line per event into out, which must have room for kMaxEventLine characters per
// event, and returns its end. path counts from 1; dayStart is the day number at which the day
// searched begins (its 00:00 UT, or with local its local midnight), and its date is written
// (yyyy-mm-dd): the Gregorian date of that instant, in UT or with local in its zone. Times are
// written as in the position table (the instant each day number stands for by count, ISO 8601 to
// the nearest second), the azimuth and altitude in degrees with 6 decimals. UpAllDay and
// DownAllDay leave the fields after the event empty. With local, time_local follows time_ut.
inline constexpr std::size_t kMaxEventLine = 200;
char* WriteEventLine(char* out, int path, double dayStart, const sky::SunEvent& event,
                     sky::DayCount count, LocalTimeWriter* local = nullptr);

// Writes the date of a day's first moment, "yyyy-mm-dd": the Gregorian date of that instant in
// UT, or with local in its zone. Returns the end; out must have room for 40 characters.
char* WriteDayDate(char* out, double dayStart, sky::DayCount count, LocalTimeWriter* local);

// The day number at which the local calendar day of a date begins in local's zone
// (sky::LocalDayStart on its offsets). utMidnight is the day number of that date's 00:00 UT.
double LocalDayStart(double utMidnight, LocalTimeWriter& local);

}  // namespace tavrino::cli
